// The column lists of an extract and the ODBC extract of its rows into the data file.
#include "loader/CLoader.h"

#include "loader/EngineOdbc.h"
#include "loader/OdbcExtract.h"
#include "loader/OdbcStatement.h"
#include "metadata/LoadQueries.h"
#include "platform/TextConversion.h"
#include "rdbms/ObjectType.h"
#include "scripts/ScriptValueCheck.h"
#include <sqlext.h>

#include <cctype>
#include <cstring>
#include <optional>
#include <string>

namespace
{

// The load utilities of these targets read values without their trailing blanks.
bool TrimsNarrowValues(Quorvelant::DatabaseType target)
{
    switch (target)
    {
    case Quorvelant::DatabaseSqlServer:
    case Quorvelant::DatabaseTeradata:
    case Quorvelant::DatabaseOracle: return true;
    default: return false;
    }
}

bool TrimsWideValues(Quorvelant::DatabaseType target)
{
    switch (target)
    {
    case Quorvelant::DatabaseSqlServer:
    case Quorvelant::DatabaseOracle: return true;
    default: return false;
    }
}

// Removes every "--" comment up to its line feed, then the white space around the code.
CString CleanTransformCode(const char* code)
{
    // The search restarts at the same offset after each erase, because the text after it has
    // shifted left. A comment with no line feed after it is cut to the end of the text. For
    // example, "a -- x\nb" becomes "a \nb", and Trim then strips only the outer blanks.
    std::string text(code);
    size_t start = 0;
    while ((start = text.find("--", start)) != std::string::npos)
    {
        const size_t lineEnd = text.find('\n', start);
        text.erase(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
    }
    CString cleaned(text);
    cleaned.Trim();
    return cleaned;
}

// Brackets are added only for a name that holds a blank or a comma. For example, "Order Date"
// becomes "[Order Date]", while "Amount" is left as it is.
CString BracketedWhenNeeded(const char* name)
{
    if (std::strpbrk(name, " ,") == nullptr)
    {
        return CString(name);
    }
    return "[" + CString(name) + "]";
}

// The number in parentheses of a data type, or -1.
int ParenthesisedNumber(const CString& dataType)
{
    // A "(" needs a later ")", or -1 is returned. atoi stops at the first non-digit, so
    // "varchar(20)" gives 20, "number(10,2)" gives 10, and "(x)" gives 0.
    const int open = dataType.Find('(');
    if (open < 0 || dataType.Find(')', open) < 0)
    {
        return -1;
    }
    return std::atoi(dataType.Mid(open + 1).GetString());
}

// The length is taken only when the part before "(" contains CHAR in any case and the parentheses
// close. "char(10)" gives VARCHAR(13), while "integer" and "decimal(10,2)" both fall back to
// VARCHAR(50).
CString TeradataVarcharType(const CString& dataType)
{
    const int open = dataType.Find('(');
    CString kind = open >= 0 ? dataType.Left(open) : dataType;
    kind.MakeUpper();
    int length = 50;
    if (open >= 0 && kind.Find("CHAR") >= 0 && dataType.Find(')', open) >= 0)
    {
        length = ParenthesisedNumber(dataType) + 3;
    }
    CString type;
    type.Format("VARCHAR(%d)", length);
    return type;
}

bool ContainsNoCase(const CString& text, const char* part)
{
    CString lowered = text;
    lowered.MakeLower();
    return lowered.Find(part) >= 0;
}

// The field type that follows an Oracle column's name in the loader's field list.
CString OracleFieldType(const CString& lowerType, const CString& transformCode)
{
    // The field type is appended right after the column name, so it must start with a blank to
    // stay separate from it.
    const auto withLeadingBlank = [](const CString& text) { return text.Left(1) == " " ? text : " " + text; };
    // A transform code is used as the field type only when it holds its own "date '" mask; any
    // other code leaves the default mask.
    if (lowerType == "date")
    {
        return ContainsNoCase(transformCode, "date '") ? withLeadingBlank(transformCode)
                                                       : CString(" date 'YYYY-MM-DD HH24:MI:SS'");
    }
    if (lowerType == "timestamp")
    {
        return ContainsNoCase(transformCode, "timestamp '") ? withLeadingBlank(transformCode)
                                                            : CString(" timestamp 'YYYY-MM-DD HH24:MI:SS:FF6'");
    }
    // LOB columns get a fixed field width, whatever their declared size.
    if (lowerType == "blob" || lowerType == "clob" || lowerType == "nclob")
    {
        return " CHAR(50000)";
    }
    const auto startsWith = [&](const char* prefix) { return lowerType.Find(prefix) == 0; };
    // National character types are checked before plain ones, and their declared length is
    // doubled: "nvarchar(100)" gives " CHAR(200)". Without a "(" no field type follows the name.
    if (startsWith("nvarchar") || startsWith("nchar")
        || (lowerType.Find("national") >= 0 && (lowerType.Find("character") >= 0 || lowerType.Find("char") >= 0)))
    {
        const int open = lowerType.Find('(');
        if (open < 0)
        {
            return CString();
        }
        if (lowerType.Find(')', open) < 0)
        {
            return lowerType.Mid(open + 1);
        }
        CString type;
        type.Format(" CHAR(%d)", 2 * ParenthesisedNumber(lowerType));
        return type;
    }
    // The declared size is kept as written, so "varchar2(30)" gives " CHAR(30)" and a bare "char"
    // gives " CHAR". Any other type returns an empty string, so nothing follows the name.
    if (startsWith("varchar") || startsWith("character") || startsWith("char"))
    {
        const int open = lowerType.Find('(');
        return " CHAR" + (open >= 0 ? lowerType.Mid(open) : CString());
    }
    return CString();
}

// Appends to a list buffer; false when the text does not fit.
template <typename List>
bool AppendTo(List& list, const CString& text)
{
    // The check rejects text whose length would reach Capacity, so the list always stays at least
    // one byte below it.
    if (list.Length() + static_cast<size_t>(text.GetLength()) >= List::Capacity)
    {
        return false;
    }
    list.Append(text.GetString(), static_cast<size_t>(text.GetLength()));
    return true;
}

// The used length is bounded by capacity, and the copy includes the terminator. The >= test
// ensures that used + length + 1 fits.
bool AppendTo(char* list, size_t capacity, const CString& text)
{
    const size_t used = strnlen(list, capacity);
    if (used + static_cast<size_t>(text.GetLength()) >= capacity)
    {
        return false;
    }
    std::memcpy(list + used, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return true;
}

// This is passed as the capacity of each of the three Teradata lists.
constexpr size_t TeradataListBytes = 4194304;

} // namespace

bool CLoader::BuildColumnList(bool dateFormats)
{
    // A rebuild starts from empty lists, because every later step only appends.
    extractStep.selectColumnList.Clear();
    extractStep.loadColumnNames.Clear();
    extractStep.loaderFieldList.Clear();
    // The Teradata lists are filled only when the target is Teradata and all three buffers exist;
    // otherwise they are left untouched.
    const bool teradata = targetStep.targetKind == Quorvelant::DatabaseTeradata && targetStep.teradataColumnDefinitions
                          && targetStep.teradataFieldLayout && targetStep.teradataInsertValues;
    if (teradata)
    {
        targetStep.teradataColumnDefinitions[0] = '\0';
        targetStep.teradataFieldLayout[0] = '\0';
        targetStep.teradataInsertValues[0] = '\0';
    }

    const CString sql =
        BuildObjectColumnQuery(metaSchema, objectKeyText.c_str(), object.objType == Quorvelant::ObjectRetroCopy);
    OdbcStatement statement(metaConnection1.Handle());
    std::optional<OdbcFailure> failure = statement.AllocationFailure();
    if (!failure)
    {
        failure = statement.ExecDirect(sql.GetString());
    }
    if (failure)
    {
        LogFormat(2, "Object column lookup error. %s. %s", failure->error.state, failure->error.message);
        return false;
    }

    // Each buffer holds one byte more than its longest text, for the terminator. The bindings
    // follow the query's column order: name, source table, source column, transform type,
    // transform code, data type, numeric flag.
    char name[65];
    char sourceTable[1025];
    char sourceColumn[1025];
    char transformType[2];
    char transformCode[4001];
    char dataType[257];
    char numericFlag[2];
    SQLLEN lengths[7] = {};
    struct Binding
    {
        char* buffer;
        SQLLEN bytes;
    } const bindings[] = {{name, sizeof name},
                          {sourceTable, sizeof sourceTable},
                          {sourceColumn, sizeof sourceColumn},
                          {transformType, sizeof transformType},
                          {transformCode, sizeof transformCode},
                          {dataType, sizeof dataType},
                          {numericFlag, sizeof numericFlag}};
    for (SQLUSMALLINT i = 0; i < 7; ++i)
    {
        if (const auto failed = statement.BindCol(static_cast<SQLUSMALLINT>(i + 1), SQL_C_CHAR, bindings[i].buffer,
                                                  bindings[i].bytes, &lengths[i]))
        {
            LogFormat(2, "Object column lookup error. %s", failed->Describe().GetString());
            return false;
        }
    }

    // It returns false so that each caller can abort with a single return statement.
    const auto listFull = [&](const char* list) {
        LogFormat(2, "The %s of %s does not fit its buffer. Load aborted.", list, objectName.GetString());
        return false;
    };
    int column = 0;
    for (;;)
    {
        // A Fetch that returns false without a failure marks the end of the rows. An object with
        // no columns therefore succeeds with empty lists.
        if (!statement.Fetch(failure))
        {
            if (!failure)
            {
                return true;
            }
            LogFormat(2, "Object column fetch error. %s. %s", failure->error.state, failure->error.message);
            return false;
        }
        for (int i = 0; i < 7; ++i)
        {
            // ODBC leaves a bound buffer unwritten for a NULL value, so without this reset the
            // previous row's text would carry over.
            if (lengths[i] == SQL_NULL_DATA)
            {
                bindings[i].buffer[0] = '\0';
            }
        }
        // The check comes before the increment, so column number MaxColumns is still accepted and
        // only the next one aborts.
        if (column == OdbcExtract::MaxColumns)
        {
            LogFormat(2, "%s contains more than the %d column limitation. Load aborted.", objectName.GetString(),
                      OdbcExtract::MaxColumns);
            return false;
        }
        ++column;

        // The cleaned code serves both as a derived expression and as a Teradata date format.
        const CString code = CleanTransformCode(transformCode);
        if (teradata)
        {
            // The Teradata scripts take the column's name, type and date format into their lines; the name
            // stands bare in their statements, where a ";" would end one and start one of the rest (".OS" runs
            // a system command), a blank, comma, parenthesis or quote would end the name and add to the
            // layout, and a comment marker would hide the rest of the line. The date format stands in a
            // literal, which a quote would end.
            CString owner;
            owner.Format("column %d of load table %s", column, objectName.GetString());
            Quorvelant::ScriptValueCheck check(owner, "Teradata load script");
            const char* statementEnd = "would end a statement of the Teradata load script";
            const auto withoutComments = [&](const char* field, const CString& value) {
                for (const char* marker : {"--", "/*", "*/"})
                {
                    check.Without(field, value, marker, "would start or end a comment in the Teradata load script");
                }
            };
            check.Text("name", name);
            check.Without("name", name, ";", statementEnd);
            check.Unquoted("name", name, " \t");
            for (const char* text : {",", "(", ")", "\"", "'"})
            {
                check.Without("name", name, text, "would end the bare name in the Teradata load script");
            }
            withoutComments("name", name);
            check.Text("data type", dataType);
            if (dateFormats && CString(dataType).CompareNoCase("DATE") == 0)
            {
                check.Text("date format", code);
                check.Without("date format", code, "'", "would end its literal in the Teradata load script");
                check.Without("date format", code, ";", statementEnd);
                // As written: its "--" would cut the format short. A code that is a comment only gives no
                // format, and the default one stands.
                if (!code.IsEmpty())
                {
                    withoutComments("date format", transformCode);
                }
            }
            if (!check.Passed())
            {
                LogMessage(check.Refusal().GetString(), 2);
                return false;
            }
        }
        // On SQL Server sources, names with blanks or commas are bracketed. Text sources get no
        // table qualifier.
        const CString table = sourceStep.sourceIsSqlServer ? BracketedWhenNeeded(sourceTable) : CString(sourceTable);
        const CString sourceName =
            sourceStep.sourceIsSqlServer ? BracketedWhenNeeded(sourceColumn) : CString(sourceColumn);
        const CString qualifier = sourceStep.sourceIsText ? CString() : table;

        // Separators go before every column but the first. The Teradata field layout uses ";\n",
        // and the select list keeps plain commas when the data file is UTF-8.
        if (column > 1)
        {
            const bool teradataSeparators = targetStep.targetKind == Quorvelant::DatabaseTeradata;
            const char* separator = teradataSeparators && !workFiles.utf8DataFile ? "\r\n, " : ",";
            if (!AppendTo(extractStep.selectColumnList, separator))
            {
                return listFull("select list");
            }
            if (!AppendTo(extractStep.loaderFieldList, teradataSeparators ? "\r\n, " : ","))
            {
                return listFull("target column list");
            }
            if (!AppendTo(extractStep.loadColumnNames, ","))
            {
                return listFull("column number list");
            }
            if (teradata
                && (!AppendTo(targetStep.teradataColumnDefinitions.get(), TeradataListBytes, "\r\n, ")
                    || !AppendTo(targetStep.teradataInsertValues.get(), TeradataListBytes, "\r\n, ")
                    || !AppendTo(targetStep.teradataFieldLayout.get(), TeradataListBytes, ";\n")))
            {
                return listFull("Teradata column lists");
            }
        }

        CString expression;
        // A derived column ("D") with non-empty code uses that code. Otherwise the qualified
        // source column is used, for example "[Sales Data].Id". A column with no source becomes 0
        // when it is flagged numeric, or an empty literal when it is not.
        if (std::strcmp(transformType, "D") == 0 && !code.IsEmpty())
        {
            expression = code;
        }
        else if (sourceColumn[0] != '\0')
        {
            expression = qualifier.IsEmpty() ? sourceName : qualifier + "." + sourceName;
        }
        else if (std::strcmp(numericFlag, "Y") == 0)
        {
            expression = "0";
        }
        else
        {
            expression = "''";
        }
        CString number;
        // The column number list holds 1-based positions, such as "1,2,3", matching the select
        // list's order.
        number.Format("%d", column);
        if (!AppendTo(extractStep.selectColumnList, expression))
        {
            return listFull("select list");
        }
        if (!AppendTo(extractStep.loadColumnNames, number))
        {
            return listFull("column number list");
        }
        if (!AppendTo(extractStep.loaderFieldList, name))
        {
            return listFull("target column list");
        }

        if (teradata)
        {
            const CString varcharType = TeradataVarcharType(dataType);
            // Names are cut or padded to 30 characters, so "AMT" gets 27 trailing blanks and the
            // layout lines align.
            CString paddedName = CString(name).Left(30);
            while (paddedName.GetLength() < 30)
            {
                paddedName.AppendChar(' ');
            }
            // For a DATE column with dateFormats set, ":HIRED" becomes ":HIRED (DATE, FORMAT
            // 'YYYY-MM-DDBHH:MI:SS')" when the cleaned code is empty.
            CString insertValue = ":" + CString(name);
            if (dateFormats && CString(dataType).CompareNoCase("DATE") == 0)
            {
                insertValue += " (DATE, FORMAT '" + (code.IsEmpty() ? CString("YYYY-MM-DDBHH:MI:SS") : code) + "')";
            }
            if (!AppendTo(targetStep.teradataColumnDefinitions.get(), TeradataListBytes,
                          CString(name) + " (" + varcharType + ")")
                || !AppendTo(targetStep.teradataFieldLayout.get(), TeradataListBytes,
                             "  .Field  " + paddedName + " *         " + varcharType)
                || !AppendTo(targetStep.teradataInsertValues.get(), TeradataListBytes, insertValue))
            {
                return listFull("Teradata column lists");
            }
        }
        // The Oracle field type is appended right after the name just added, so the list reads
        // like "NAME CHAR(30)". The length limit is checked on the type as fetched.
        if (targetStep.targetKind == Quorvelant::DatabaseOracle)
        {
            CString lowerType(dataType);
            if (lowerType.GetLength() > 66)
            {
                LogFormat(2, "The data type of column %s of %s is longer than 66 characters. Load aborted.", name,
                          objectName.GetString());
                return false;
            }
            lowerType.MakeLower();
            if (!AppendTo(extractStep.loaderFieldList, OracleFieldType(lowerType, code)))
            {
                return listFull("target column list");
            }
        }
    }
}

bool CLoader::ExtractToFile()
{
    // No encoding is set here, so the extract keeps ExtractFormat's default.
    ExtractFormat format;
    format.delimiter = extractStep.fileDelimiter.c_str();
    // Only SQL Server, Teradata and Oracle targets get trimmed values in this narrow extract.
    format.trimValues = TrimsNarrowValues(targetStep.targetKind);
    return RunExtract(format);
}

// Unlike the narrow extract, Teradata values keep their trailing blanks here.
bool CLoader::ExtractToFileWide()
{
    ExtractFormat format;
    format.delimiter = extractStep.fileDelimiter.c_str();
    format.trimValues = TrimsWideValues(targetStep.targetKind);
    // A UTF-8 data file is written with or without a byte order mark, as workFiles asks. Otherwise
    // the file is UTF-16.
    if (workFiles.utf8DataFile)
    {
        format.encoding = workFiles.utf8NoBom ? DataFileEncoding::Utf8NoBom : DataFileEncoding::Utf8WithBom;
    }
    else
    {
        format.encoding = DataFileEncoding::Utf16;
    }
    // Only SQL Server targets get carriage returns in the line ends of the wide extract.
    format.wideLinesEndInCarriageReturn = targetStep.targetKind == Quorvelant::DatabaseSqlServer;
    return RunExtract(format);
}

bool CLoader::RunExtract(const ExtractFormat& format)
{
    // Messages from the extract go to this loader's log, each at the level the extract gives.
    OdbcExtract extract(sourceStep.sourceConnection.Handle(), workFiles.dataFile,
                        CString(workFiles.dataFileName.c_str()),
                        [this](const char* message, int level) { LogMessage(message, level); });
    const bool extracted = extract.Run(extractStep.extractSelect.c_str(), format);
    // rowsRead is replaced on each run, while the truncation count below adds up across runs.
    rowsRead = extract.RowsRead();
    // The message is kept only for the first run that truncates, so it always describes the
    // earliest truncation.
    if (extract.TruncatedValues() > 0 && extractStep.truncatedValues == 0)
    {
        // As the run log has it, line end included.
        extractStep.truncationMessage.Clear();
        extractStep.truncationMessage.AppendLine(extract.FirstTruncation().GetString(),
                                                 static_cast<size_t>(extract.FirstTruncation().GetLength()));
    }
    extractStep.truncatedValues += extract.TruncatedValues();
    return extracted;
}
