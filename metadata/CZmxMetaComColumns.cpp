/*
 * Reads an object's column definitions and the join relationships it takes part in, and turns
 * repository rows into column-list entries and relationship records. GetColumnInfo runs the column
 * statement through ReadRows with one heap-held ColumnRow. Its buffers are bound once and refilled
 * by each fetch. FillColumn turns each fetched row into the next list entry and collects the
 * source tables of manual joins; a second pass then applies those joins to every column of those
 * tables. GetRelationships folds consecutive rows that share a relationship key into one record
 * with several join columns.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/ColumnQueries.h"
#include "metadata/MetaColumn.h"
#include "metadata/OptionText.h"
#include "metadata/records/structZmxColumnList.h"
#include "metadata/records/structZmxObject.h"
#include "metadata/structZmxRelationship.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <array>
#include <memory>
#include <vector>

namespace
{
constexpr const char* InvalidArgumentsText = "Invalid Key or Object Type passed to GetColumn Info";

// The result columns of the column statement, in select-list order.
struct ColumnRow
{
    MetaIntColumn colKey;
    MetaTextColumn name{64};
    MetaTextColumn dataType{256};
    MetaTextColumn nullsFlag{1};
    MetaTextColumn format{64};
    MetaTextColumn displayName{256};
    MetaTextColumn caseFlag{1};
    MetaTextColumn compressFlag{1};
    MetaTextColumn compressValue{4000};
    MetaTextColumn defaultValue{1024};
    MetaTextColumn numericFlag{1};
    MetaTextColumn sourceTable{1024};
    MetaTextColumn sourceColumn{1024};
    MetaTextColumn sourceStrategy{4000};
    MetaTextColumn transformType{1};
    MetaTextColumn transformCode{4000};
    MetaTextColumn attributes{4000};
    MetaTextColumn joinFlag{1};
    MetaTextColumn keyType{1};
    MetaTextColumn preJoinSource{64};
    MetaTextColumn additiveFlag{1};
    MetaTextColumn zeroKeyValue{4000};
    MetaTextColumn eulFlag{1};
    MetaTextColumn artificialKeyFlag{1};
    std::array<MetaTextColumn, 16> docs{
        MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000),
        MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000),
        MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000),
        MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000)};

    // Column 1 is the key, the 23 texts take columns 2 to 24 in this array's order, and the 16
    // documentation texts take columns 25 to 40. A new select-list column therefore needs its
    // place in this array, not just a new member.
    void Bind(SQLHSTMT statement)
    {
        MetaTextColumn* texts[] = {&name,         &dataType,     &nullsFlag,        &format,        &displayName,
                                   &caseFlag,     &compressFlag, &compressValue,    &defaultValue,  &numericFlag,
                                   &sourceTable,  &sourceColumn, &sourceStrategy,   &transformType, &transformCode,
                                   &attributes,   &joinFlag,     &keyType,          &preJoinSource, &additiveFlag,
                                   &zeroKeyValue, &eulFlag,      &artificialKeyFlag};
        colKey.Bind(statement, 1);
        SQLUSMALLINT column = 2;
        for (MetaTextColumn* text : texts)
            text->Bind(statement, column++);
        for (MetaTextColumn& doc : docs)
            doc.Bind(statement, column++);
    }
};

CString Trimmed(const MetaTextColumn& column)
{
    CString text = column.Text();
    text.Trim();
    return text;
}

CString TrimmedUpper(const MetaTextColumn& column)
{
    CString text = Trimmed(column);
    text.MakeUpper();
    return text;
}

// Only an upper-case Y as the very first character counts. The text is not trimmed, so " Y" or "y"
// reads as false.
bool FirstIsY(const CString& text)
{
    return !text.IsEmpty() && text[0] == 'Y';
}

// Expects the flag already trimmed and upper-cased, as FillColumn passes it. Any other flag,
// including an empty one, gives empty text.
CString CaseText(const CString& caseFlag)
{
    if (caseFlag == "C")
        return "CASESPECIFIC";
    if (caseFlag == "N")
        return "NOT CASESPECIFIC";
    if (caseFlag == "U")
        return "UPPERCASE CASESPECIFIC";
    if (caseFlag == "B")
        return "UPPERCASE NOT CASESPECIFIC";
    return CString();
}

// The transform code without its "--" comments (each up to, not including, its line end), trimmed.
CString WithoutComments(CString code)
{
    // Each pass removes the text from a "--" up to its line end but keeps the newline, so the text
    // shrinks and the loop ends. For example "a + b -- sum\n+ c" becomes "a + b \n+ c". A "--"
    // with no later newline cuts the rest of the text.
    int dashes;
    while ((dashes = code.Find("--")) >= 0)
    {
        const int lineEnd = code.Find('\n', dashes);
        code = lineEnd < 0 ? code.Left(dashes) : code.Left(dashes) + code.Mid(lineEnd);
    }
    code.Trim();
    return code;
}

void FillColumn(structZmxColumn& entry, const ColumnRow& row, const structZmxObject& object, int databaseType,
                std::vector<CString>& manuallyJoinedTables)
{
    entry.colKey = row.colKey.Value();
    entry.name = Trimmed(row.name);
    entry.dataType = Trimmed(row.dataType);
    entry.nullsFlag = TrimmedUpper(row.nullsFlag);
    entry.format = Trimmed(row.format);
    entry.displayName = Trimmed(row.displayName);
    entry.caseFlag = TrimmedUpper(row.caseFlag);
    entry.compress = FirstIsY(row.compressFlag.Text());
    // The compression value is kept only when the flag starts with Y, so a value stored for an
    // uncompressed column is dropped.
    entry.compressValue = entry.compress ? Trimmed(row.compressValue) : CString();
    entry.defaultValue = Trimmed(row.defaultValue);
    entry.numericFlag = TrimmedUpper(row.numericFlag);
    entry.sourceTable = Trimmed(row.sourceTable);
    entry.sourceColumn = Trimmed(row.sourceColumn);
    entry.sourceStrategy = Trimmed(row.sourceStrategy);
    entry.transformType = Trimmed(row.transformType);
    entry.transformCode = Trimmed(row.transformCode);
    // The attribute text, key type, pre-join source and documentation texts are copied untrimmed.
    entry.columnAttributes = row.attributes.Text();
    entry.keyType = row.keyType.Text();
    entry.preJoinSource = row.preJoinSource.Text();
    entry.zeroKeyValue = Trimmed(row.zeroKeyValue);
    for (size_t doc = 0; doc < entry.docs.size(); ++doc)
        entry.docs[doc] = row.docs[doc].Text();

    entry.caseText = CaseText(entry.caseFlag);

    // Join states: 0 without a join flag; 2 for a manual join, where the attribute text contains
    // "MANUAL_JOIN;"; 3 when the pre-join source names a table other than the object's own (its
    // parent's name when it has a parent); 1 otherwise.
    entry.joinState = 0;
    if (FirstIsY(row.joinFlag.Text()))
    {
        if (entry.columnAttributes.Find("MANUAL_JOIN;") >= 0)
        {
            entry.joinState = 2;
            manuallyJoinedTables.push_back(entry.sourceTable);
        }
        else
        {
            const CString& ownTable = object.parentName.IsEmpty() ? object.name : object.parentName;
            entry.joinState = (!entry.preJoinSource.IsEmpty() && entry.preJoinSource != ownTable) ? 3 : 1;
        }
    }
    // This is the state from this row alone. GetColumnInfo may later raise joinState to 2 for
    // columns that share a manually joined source table, but it never changes this copy.
    entry.initialJoinState = entry.joinState;

    entry.additive = FirstIsY(row.additiveFlag.Text());
    entry.eulFlag = FirstIsY(row.eulFlag.Text());
    entry.artificialKey = FirstIsY(row.artificialKeyFlag.Text());

    entry.characterSet.Empty();
    if (databaseType == Quorvelant::DatabaseTeradata)
        entry.characterSet = CZmxMetaCom::GetCharacterSetOption(entry.columnAttributes);

    // A transform made only of comments counts as none. Without a transform the source is
    // qualified: with pre-join source P, table ORDERS and column ID, state 3 gives "P.ID", other
    // states give "ORDERS.ID", and no table gives just "ID".
    entry.sourceExpression = WithoutComments(entry.transformCode);
    if (entry.sourceExpression.IsEmpty())
    {
        if (entry.joinState == 3)
            entry.sourceExpression = entry.preJoinSource + "." + entry.sourceColumn;
        else if (!entry.sourceTable.IsEmpty())
            entry.sourceExpression = entry.sourceTable + "." + entry.sourceColumn;
        else
            entry.sourceExpression = entry.sourceColumn;
    }

    // Each numeric option is 0 when it is missing.
    entry.partitionFlag = HasOptionFlag(entry.columnAttributes, "QvPartFlag~");
    entry.clusterOrder = GetOptionInt(entry.columnAttributes, "QvClust~", 0);
    entry.clusterSortOrder = GetOptionInt(entry.columnAttributes, "QvClustSort~", 0);
    entry.skew = GetOptionInt(entry.columnAttributes, "QvSkew~", 0);
}
} // namespace

CString CZmxMetaCom::GetCharacterSetOption(const CString& attributes)
{
    // "CSET=", a count of four digits, one separator, then the value.
    CString value;
    // Returns empty text when the option is missing; a value of only blanks also ends up empty
    // after the trim.
    if (!ReadFixedWidthOption(attributes, "CSET=", 4, value, true))
        return CString();
    value.Trim();
    return value;
}

bool CZmxMetaCom::GetColumnInfo(const structZmxObject& object, structZmxColumnList* list, bool /*unused*/)
{
    // A null list is refused before anything is touched. Every other failure below leaves the list
    // marked invalid with a count of 0.
    if (list == nullptr)
    {
        errorText = InvalidArgumentsText;
        return false;
    }
    list->valid = false;
    list->count = 0;

    int tableType = list->objType;
    int tableKey = list->objKey;
    // For a source mapping the columns come from the table it maps to: the object's parent when it
    // has one (type and key of at least 1), else the object itself. The statement still gets the
    // mapping's own type and key as well.
    if (list->objType == Quorvelant::ObjectSourceMapping)
    {
        tableType = object.parentObjType < 1 ? object.objType : object.parentObjType;
        tableKey = object.parentObjKey < 1 ? object.objKey : object.parentObjKey;
    }
    // A key of 0 or a table type outside 1 to 33 is refused with the same text as a null list.
    if (list->objKey == 0 || tableType < 1 || tableType > 33)
    {
        errorText = InvalidArgumentsText;
        return false;
    }

    auto row = std::make_unique<ColumnRow>();
    std::vector<CString> manuallyJoinedTables;
    int filled = 0;
    bool overflow = false;
    // Entries go to indexes 1 to filled, because the count is raised before the fill, so index 0
    // is never written. Returning false stops the read, and the overflow flag then turns the
    // stopped read into a failure below.
    const auto onRow = [&] {
        // Reading on would silently lose columns of the object.
        overflow = filled == structZmxColumnList::MaxColumns;
        if (overflow)
            return false;
        ++filled;
        FillColumn(list->columns[filled], *row, object, list->databaseType, manuallyJoinedTables);
        return true;
    };
    // Every fetch reuses the one bound row, so FillColumn copies each value out before the next
    // fetch overwrites the buffers.
    if (!ReadRows(BuildColumnInfoQuery(list->objType, list->objKey, tableType, tableKey),
                  [&](SQLHSTMT statement) { row->Bind(statement); }, onRow,
                  {"Attempt to find meta columns has failed!\n"}, {"Attempt to read meta columns has failed!\n"}))
        return false;
    if (overflow)
    {
        errorText.Format("The object %s (%d) has more than %d columns; a column list holds at most %d.",
                         object.name.GetString(), list->objKey, structZmxColumnList::MaxColumns,
                         structZmxColumnList::MaxColumns);
        return false;
    }

    // A manual join on one column marks every column read from the same source table as manually
    // joined, whatever state its own row gave. This needs all rows first, since such columns can
    // come before the manual one.
    for (const CString& table : manuallyJoinedTables)
    {
        for (int index = 1; index <= filled; ++index)
        {
            if (list->columns[index].sourceTable == table)
                list->columns[index].joinState = 2;
        }
    }

    // The count and validity are set only after the whole read has succeeded.
    list->count = filled;
    list->valid = true;
    return true;
}

bool CZmxMetaCom::GetRelationships(int objectKey, std::vector<structZmxRelationship>& relationships)
{
    // Cleared first. A failed read may still leave behind the relationships completed before the
    // failure.
    relationships.clear();
    const CString sql = BuildRelationshipsQuery(objectKey);

    MetaIntColumn relationshipKey, joinType, priority, parentType, parentKey, childType, childKey;
    MetaIntColumn joinKey, parentColumnKey, childColumnKey;
    MetaTextColumn parentTable(64), childTable(64), parentColumn(64), childColumn(64);

    structZmxRelationship current;
    const bool read = RunQuery(
        sql,
        [&](SQLHSTMT statement) {
            relationshipKey.Bind(statement, 1);
            joinType.Bind(statement, 2);
            priority.Bind(statement, 3);
            parentType.Bind(statement, 4);
            parentKey.Bind(statement, 5);
            childType.Bind(statement, 6);
            childKey.Bind(statement, 7);
            parentTable.Bind(statement, 8);
            childTable.Bind(statement, 9);
            joinKey.Bind(statement, 10);
            parentColumnKey.Bind(statement, 11);
            childColumnKey.Bind(statement, 12);
            parentColumn.Bind(statement, 13);
            childColumn.Bind(statement, 14);
        },
        [&] {
            const int key = relationshipKey.Value();
            // Rows of one relationship must arrive consecutively: each change of key closes the
            // current record, so a key seen again later becomes a second record. Key 0 means no
            // record yet and is never added to the result.
            const bool startsRelationship = key != current.relationshipKey;
            if (startsRelationship)
            {
                if (current.relationshipKey != 0)
                    relationships.push_back(current);
                current = structZmxRelationship();
                current.relationshipKey = key;
            }
            // Header fields are taken from the first row of a relationship; later rows only add
            // join columns.
            if (startsRelationship || current.joinColumns.empty())
            {
                current.joinType = joinType.Value();
                // Any non-zero priority reads as true.
                current.priority = priority.Value() != 0;
                current.parentObjectType = parentType.Value();
                current.parentObjectKey = parentKey.Value();
                current.childObjectType = childType.Value();
                current.childObjectKey = childKey.Value();
                current.parentTable = parentTable.Text();
                current.childTable = childTable.Text();
            }
            structZmxJoinColumn column;
            column.joinKey = joinKey.Value();
            column.parentColumnKey = parentColumnKey.Value();
            column.childColumnKey = childColumnKey.Value();
            column.parentColumn = parentColumn.Text();
            column.childColumn = childColumn.Text();
            current.joinColumns.push_back(column);
        },
        "Attempt to find meta relationships has failed!\n", "Attempt to read meta relationships has failed!\n");
    if (!read)
        return false;
    // The last relationship has no following key change, so it is added here, after the read.
    if (current.relationshipKey != 0)
        relationships.push_back(current);
    return true;
}
