/*
 * Reads export definitions and their related keys from the metadata repository through ODBC.
 * GetZmxExportInfo builds a query by key or upper-cased name and binds a 77-column ExportRow,
 * whose constructor decides which columns get text buffers and which get integer buffers. Each
 * fetched row is copied into the caller's structZmxExportInfo by CopyExportRow, and the where
 * clause and the file and trigger texts are then tidied. The other methods read one or two columns
 * per row through ReadRows, with one lambda binding the buffers and another counting or collecting
 * what each fetch left in them.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/ExportQueries.h"
#include "metadata/LoadOptions.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/OptionText.h"
#include "metadata/records/structZmxExportInfo.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <memory>

namespace
{
// Characters Trim strips from both ends of the one-line where clause and of the file, trigger and
// delimiter texts.
constexpr const char* Blanks = " \t\r\n";

// The result columns of the export row: text columns with the most characters taken from them, one-
// character flags, and integers.
class ExportRow
{
public:
    // The arrays below hold ColumnCount + 1 slots so that index 1..77 matches ODBC's 1-based
    // column numbers; slot 0 is never used.
    static constexpr int ColumnCount = 77;

    // Only the listed columns and columns 57 to 72 get a text buffer; every other slot stays a
    // null pointer, and Bind reads that null as "integer column". For example, column 10 has no
    // entry and binds as an integer, while column 19 gets a 4000-character buffer.
    ExportRow()
    {
        // Column numbers and lengths of the select list; every column not named here is an integer.
        static const struct
        {
            int column;
            int length;
        } Texts[] = {
            {2, 63},    {3, 21},    {4, 63},    {5, 256},   {6, 1},     {7, 63},    {8, 63},    {9, 63},    {15, 1},
            {18, 63},   {19, 4000}, {20, 4000}, {21, 4000}, {22, 4000}, {23, 4000}, {24, 4000}, {25, 63},   {26, 4000},
            {27, 4000}, {28, 63},   {29, 1},    {30, 4000}, {31, 63},   {32, 63},   {33, 4000}, {34, 255},  {35, 1023},
            {36, 1},    {37, 255},  {38, 1023}, {39, 1023}, {40, 255},  {41, 1023}, {42, 9},    {43, 1023}, {44, 1023},
            {45, 1023}, {47, 1},    {48, 1},    {49, 1},    {50, 4000}, {52, 1},    {53, 4000}, {54, 4000}, {55, 63},
            {56, 63},   {73, 9},    {74, 255},  {75, 1},    {76, 11},   {77, 63},
        };
        for (const auto& text : Texts)
            textColumns[text.column] = std::make_unique<MetaTextColumn>(text.length);
        // Columns 57 to 72 are the 16 texts that CopyExportRow moves into docs[0] to docs[15].
        for (int column = 57; column <= 72; ++column)
            textColumns[column] = std::make_unique<MetaTextColumn>(4000);
    }

    // Binds every column from 1 to 77 exactly once, choosing the text buffer where the constructor
    // made one and the integer buffer otherwise.
    void Bind(SQLHSTMT statement)
    {
        for (int column = 1; column <= ColumnCount; ++column)
        {
            if (textColumns[column])
                textColumns[column]->Bind(statement, static_cast<SQLUSMALLINT>(column));
            else
                intColumns[column].Bind(statement, static_cast<SQLUSMALLINT>(column));
        }
    }

    // Dereferences the text slot, so it may only be called for a column the constructor gave a
    // text buffer.
    CString Text(int column) const { return textColumns[column]->Text(); }
    // The first character; a blank for NULL and the character 0 for an empty value.
    char Char(int column) const
    {
        const MetaTextColumn& text = *textColumns[column];
        return text.IsNull() ? ' ' : text.Text().GetLength() > 0 ? text.Text()[0] : '\0';
    }
    // NULL yields the caller's default: keys ask for -1, so a NULL key gives -1, while sizes and
    // counts ask for 0.
    int Int(int column, int whenNull) const
    {
        return intColumns[column].IsNull() ? whenNull : intColumns[column].Value();
    }

private:
    // A null entry marks an integer column.
    std::unique_ptr<MetaTextColumn> textColumns[ColumnCount + 1];
    // Has a slot for every column, but only slots whose text slot is null are ever bound or read.
    MetaIntColumn intColumns[ColumnCount + 1];
};

// Moves each column into the field of the same position, except column 50. That column is held
// back as attribute text and parsed into the temp-table flag and the SSIS options only after every
// other column has been copied.
void CopyExportRow(const ExportRow& row, structZmxExportInfo& e)
{
    e.objKey = row.Int(1, -1);
    e.tableName = row.Text(2);
    e.shortName = row.Text(3);
    e.schema = row.Text(4);
    e.description = row.Text(5);
    e.active = row.Char(6);
    e.created = row.Text(7);
    e.updated = row.Text(8);
    e.tablespace = row.Text(9);
    e.initialKb = row.Int(10, 0);
    e.nextKb = row.Int(11, 0);
    e.minExtents = row.Int(12, 0);
    e.maxExtents = row.Int(13, 0);
    e.pctIncrease = row.Int(14, 0);
    e.type = row.Char(15);
    e.connectKey = row.Int(16, -1);
    e.scriptKey = row.Int(17, -1);
    e.sourceSchema = row.Text(18);
    e.sourceTable = row.Text(19);
    e.sourceColumns = row.Text(20);
    e.fromTable = row.Text(21);
    e.viewTable = row.Text(22);
    e.viewColumns = row.Text(23);
    e.whereClause = row.Text(24);
    e.viewName = row.Text(25);
    e.viewWhere = row.Text(26);
    e.exportStatement = row.Text(27);
    e.author = row.Text(28);
    e.preAction = row.Char(29);
    e.preSql = row.Text(30);
    e.dbCreated = row.Text(31);
    e.dbModified = row.Text(32);
    e.postFix = row.Text(33);
    e.fileName = row.Text(34);
    e.filePath = row.Text(35);
    e.compressInd = row.Char(36);
    e.compressName = row.Text(37);
    e.compressPath = row.Text(38);
    e.compressParam = row.Text(39);
    e.triggerName = row.Text(40);
    e.triggerPath = row.Text(41);
    e.triggerDelimiter = row.Text(42);
    e.triggerParam1 = row.Text(43);
    e.triggerParam2 = row.Text(44);
    e.triggerParam3 = row.Text(45);
    e.procedureKey = row.Int(46, 0);
    e.transformInd = row.Char(47);
    e.nonMandatoryInd = row.Char(48);
    e.missingColumnAction = row.Char(49);
    const CString attributes = row.Text(50);
    e.pctFree = row.Int(51, 0);
    e.bufferPoolInd = row.Char(52);
    e.exportOptions = row.Text(53);
    e.fromClause = row.Text(54);
    e.exportFormat = row.Text(55);
    e.exportRoutine = row.Text(56);
    // Column 57 + n fills docs[n], so n = 15 reads column 72, the last documentation column.
    for (int n = 0; n < 16; ++n)
        e.docs[static_cast<size_t>(n)] = row.Text(57 + n);
    e.fileDelimiter = row.Text(73);
    e.comments = row.Text(74);
    e.headerRowInd = row.Char(75);
    e.enclosedBy = row.Text(76);
    e.indexspace = row.Text(77);
    e.useTempTable = HasOptionFlag(attributes, "UseTempTable=true") ? 1 : 0;
    ParseSsisOptions(attributes, e.ssisOptions);
}

// The where clause becomes one line: statement ends and carriage returns go, tabs and line feeds turn
// into blanks.
CString OneLineWhereClause(CString clause)
{
    clause.Remove(';');
    clause.Remove('\r');
    clause.Replace('\t', ' ');
    clause.Replace('\n', ' ');
    clause.Trim(Blanks);
    return clause;
}

} // namespace

// Needs a positive key or a name. It returns true only when exactly one row was read. With two
// rows the record holds the second row's values and the result is false; with none, the record
// keeps the caller's values, tidied as below.
bool CZmxMetaCom::GetZmxExportInfo(structZmxExportInfo& exportInfo)
{
    if (exportInfo.objKey <= 0 && exportInfo.tableName.IsEmpty())
    {
        errorText = "No object key or name provided for GetZmxExportInfo";
        return false;
    }
    // The name is upper-cased in the caller's record itself, and the query is built from that
    // upper-cased form.
    if (!exportInfo.tableName.IsEmpty())
        exportInfo.tableName.MakeUpper();
    const CString sql = BuildExportInfoQuery(exportInfo.objKey, exportInfo.tableName);

    // Lives for the whole query so the bind and row lambdas can refer to the same buffers.
    ExportRow row;
    int rows = 0;
    const auto onRow = [&] {
        CopyExportRow(row, exportInfo);
        ++rows;
    };
    // A failing fetch ends the read as a failure: the rows read before it are not an export definition.
    if (!RunQuery(
            sql, [&](SQLHSTMT statement) { row.Bind(statement); }, onRow, "Attempt to fetch export info has failed",
            "Attempt to read export info has failed", true, true))
        return false;

    // Runs whatever the row count, so even a record with no matching row has its where clause and
    // names tidied.
    exportInfo.whereClause = OneLineWhereClause(exportInfo.whereClause);
    exportInfo.fileName.Trim(Blanks);
    exportInfo.filePath.Trim(Blanks);
    exportInfo.triggerName.Trim(Blanks);
    exportInfo.triggerPath.Trim(Blanks);
    exportInfo.fileDelimiter.Trim(Blanks);
    return rows == 1;
}

// Returns what ReadRows returns. Empty names are skipped, and a table listed twice is stored once
// because the set collapses duplicates.
bool CZmxMetaCom::GetExportSourceTables(int exportKey, std::set<CString>& tables, bool clear)
{
    // Holds one table name of up to 64 characters per fetch.
    MetaTextColumn table(64);
    const auto bind = [&](SQLHSTMT statement) {
        // Only once a slot was had: without one the set stays as it was.
        if (clear)
            tables.clear();
        table.Bind(statement, 1);
    };
    const auto onRow = [&] {
        const CString name = table.Text();
        if (!name.IsEmpty())
            tables.insert(name);
        return true;
    };
    // A failing fetch would otherwise be read again and again, or pass for a complete list.
    return ReadRows(BuildExportSourceTablesQuery(exportKey), bind, onRow, {}, {});
}

// The row lambda returns false, so at most one row is read. found becomes true as soon as a row
// arrives, even when its value is NULL, and in that case connectKey keeps the caller's value. A
// failing statement gives no row and so reads as not found.
bool CZmxMetaCom::GetExportConnectKey(int exportKey, int& connectKey)
{
    MetaIntColumn column;
    bool found = false;
    const auto onRow = [&] {
        found = true;
        if (!column.IsNull())
            connectKey = column.Value();
        return false;
    };
    ReadRows(BuildExportConnectKeyQuery(exportKey), [&](SQLHSTMT statement) { column.Bind(statement, 1); }, onRow, {},
             {});
    return found;
}

// Returns -1 unless exactly one row was read. A row naming DatabaseLocal is resolved to the type
// held in the repository connection settings.
int CZmxMetaCom::GetExportSourceDatabaseType(int exportKey)
{
    MetaIntColumn databaseType;
    int rows = 0;
    int value = 0;
    const auto onRow = [&] {
        ++rows;
        value = databaseType.Value();
        return true;
    };
    // A fetch that fails ends the rows: what was counted until then decides.
    ReadRows(BuildExportSourceDatabaseTypeQuery(exportKey),
             [&](SQLHSTMT statement) { databaseType.Bind(statement, 1); }, onRow, {}, {});
    if (rows != 1)
        return -1;
    return value != Quorvelant::DatabaseLocal ? value : GetMetadataConnectionSettings().databaseType;
}

// Each row overwrites both keys, so with two rows they hold the second row's values while the
// result is false.
bool CZmxMetaCom::GetExportSourceConnection(int exportKey, int& connectKey, int& targetKey, int databaseTypeFilter)
{
    MetaIntColumn connection;
    MetaIntColumn target;
    int rows = 0;
    const auto bind = [&](SQLHSTMT statement) {
        connection.Bind(statement, 1);
        target.Bind(statement, 2);
    };
    const auto onRow = [&] {
        ++rows;
        connectKey = connection.Value();
        targetKey = target.Value();
        return true;
    };
    // A fetch that fails ends the rows: what was counted until then decides.
    ReadRows(BuildExportSourceConnectionQuery(exportKey, databaseTypeFilter), bind, onRow, {}, {});
    return rows == 1;
}
