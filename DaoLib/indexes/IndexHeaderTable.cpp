/*
 * Builds and runs the statements for qv_index_header, the table of index definitions keyed by
 * object and index. Full-row inserts and most updates take an IndexHeaderValues and let
 * IndexHeaderColumns list the columns and write the values. The default and minimal inserts and
 * the narrow updates spell their columns out. Reads share SelectHead and Query, and changes go
 * through UpdateHead and Run. Matches on name and key type compare UPPER of both sides, and the
 * column-listed inserts end with CurrentTimeValues, which supplies the dialect's timestamps and
 * the closing parenthesis.
 */
#include "DaoLib/indexes/IndexHeaderTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/LikePattern.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// The columns the definition updates write, in the order they write them.
const std::vector<const wchar_t*> DefinitionColumns{
    L"ih_index_name",      L"ih_schema",        L"ih_description",   L"ih_index_type",      L"ih_partition_type",
    L"ih_key_type",        L"ih_foreign_flag",  L"ih_pre_drop_flag", L"ih_unique",          L"ih_rebuild_freq",
    L"ih_active",          L"ih_tablespace",    L"ih_initial_kb",    L"ih_next_kb",         L"ih_min_extents",
    L"ih_max_extents",     L"ih_pct_increase",  L"ih_column_count",  L"ih_parallel",        L"ih_pct_free",
    L"ih_buffer_pool_ind", L"ih_clustered_ind", L"ih_index_options", L"ih_index_partition", L"ih_index_order_by",
    L"ih_where",           L"ih_pct_free2",     L"ih_min_pct_used"};

// These are the same 28 names as DefinitionColumns in a different order, which Named keeps, so
// UpdateDefinitionTextByIndexKey writes its SET clause in this order. Both lists leave out the two
// keys, ih_table, the three timestamps, ih_status, the three doc columns and ih_attributes.
const std::vector<const wchar_t*> DefinitionTextColumns{
    L"ih_index_name",    L"ih_schema",          L"ih_description",   L"ih_tablespace",      L"ih_initial_kb",
    L"ih_next_kb",       L"ih_min_extents",     L"ih_max_extents",   L"ih_parallel",        L"ih_pct_increase",
    L"ih_pct_free",      L"ih_column_count",    L"ih_index_type",    L"ih_partition_type",  L"ih_key_type",
    L"ih_foreign_flag",  L"ih_pre_drop_flag",   L"ih_unique",        L"ih_rebuild_freq",    L"ih_active",
    L"ih_clustered_ind", L"ih_buffer_pool_ind", L"ih_index_options", L"ih_index_partition", L"ih_index_order_by",
    L"ih_pct_free2",     L"ih_min_pct_used",    L"ih_where"};

// The columns whose text may name a parameter.
const wchar_t* const ParameterColumns[] = {L"ih_tablespace",      L"ih_schema",         L"ih_index_options",
                                           L"ih_index_partition", L"ih_index_order_by", L"ih_where"};
} // namespace

IndexHeaderTable::IndexHeaderTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "IndexHeaderTable")
{
}

bool IndexHeaderTable::InsertTableIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                                        const std::wstring& table)
{
    // These fill ih_description to ih_parallel in InsertDefaultIndex's column list: description
    // 'Table Index', index type 'C', an empty key type, both flags 'N', rebuild frequency 'Never',
    // and zeros for the three percentage columns and ih_parallel. The trailing ", " lets
    // CurrentTimeValues follow directly.
    return InsertDefaultIndex(objKey, indexKey, indexName, table,
                              L"'Table Index', 'C', '', 'N', 'N', 'Never', 0, 0, 0, 0, ");
}

bool IndexHeaderTable::Insert(const IndexHeaderValues& values)
{
    StatementText sql = NewStatementText();
    sql << L"INSERT INTO " << Table{L"qv_index_header"} << L" (";
    const wchar_t* separator = L"";
    // Two passes over All in the same order keep each name aligned with its value; all 39 columns
    // are written, timestamps included.
    for (const IndexHeaderColumn& column : IndexHeaderColumns::All())
    {
        sql << separator << column.name;
        separator = L", ";
    }
    sql << L") VALUES (";
    separator = L"";
    for (const IndexHeaderColumn& column : IndexHeaderColumns::All())
    {
        sql << separator;
        // The dialect matters only for timestamp columns.
        IndexHeaderColumns::WriteValue(sql, column, values, GetDatabaseType());
        separator = L", ";
    }
    sql << L")";
    return Run(sql);
}

bool IndexHeaderTable::InsertPrimaryIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                                          const std::wstring& table)
{
    // This differs from the table index only in the description 'Primary Index' and in the index
    // and key type 'P'.
    return InsertDefaultIndex(objKey, indexKey, indexName, table,
                              L"'Primary Index', 'P', 'P', 'N', 'N', 'Never', 0, 0, 0, 0, ");
}

bool IndexHeaderTable::InsertMinimal(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                                     const std::wstring& table)
{
    StatementText sql = NewStatementText();
    // Only the keys, name, table and three timestamps are listed, so every other column is left to
    // the database; CurrentTimeValues ends the VALUES list and closes it.
    sql << L"INSERT INTO " << Table{L"qv_index_header"} << L" "
        << L"(ih_obj_key, ih_index_key, ih_index_name, ih_table, " << L" ih_rebuilt, ih_created, ih_updated"
        << L") VALUES (" << objKey << L", " << indexKey << L", " << Literal{indexName} << L", " << Literal{table}
        << L", " << CurrentTimeValues();
    return Run(sql);
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::GetAll()
{
    // There is no WHERE clause, so every header row comes back.
    return Query(SelectHead());
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::GetByObjKeyAndIndexType(std::int32_t objKey,
                                                                      std::optional<wchar_t> indexType)
{
    StatementText sql = SelectHead();
    sql << L"WHERE ih_obj_key = " << objKey;
    // With no index type, every index of the object is returned; with one, case is ignored, so 'p'
    // matches 'P'.
    if (indexType)
        sql << L" AND UPPER(ih_index_type) = UPPER(" << Literal{std::wstring(1, *indexType)} << L")";
    return Query(sql);
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::GetByIndexKey(std::int32_t indexKey)
{
    StatementText sql = SelectHead();
    sql << L"WHERE ih_index_key = " << indexKey;
    return Query(sql);
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::GetByIndexName(const std::wstring& indexName)
{
    StatementText sql = SelectHead();
    // The match ignores case and is not limited to one object, so several objects' indexes can
    // come back.
    sql << L"WHERE UPPER(ih_index_name) = UPPER(" << Literal{indexName} << L")";
    return Query(sql);
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::GetByKeyType(const std::wstring& keyType)
{
    StatementText sql = SelectHead();
    sql << L"WHERE UPPER(ih_key_type) = UPPER(" << Literal{keyType} << L")";
    return Query(sql);
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::GetReferencingParameter(const std::wstring& parameterName)
{
    StatementText sql = SelectHead();
    sql << L"WHERE ";
    const wchar_t* separator = L"";
    for (const wchar_t* column : ParameterColumns)
    {
        // For each of the six columns two tests are OR-ed: the text contains the name and also
        // "arameter" (matching "Parameter" or "parameter"), or it contains the name between "$P"
        // and "$". LikePattern builds each pattern from prefix, name and suffix.
        sql << separator << L"(" << column << L" like " << LikePattern{L"%", parameterName, L"%"} << L" AND " << column
            << L" like '%arameter%') OR (" << column << L" like " << LikePattern{L"%$P", parameterName, L"$%"} << L")";
        separator = L" OR ";
    }
    return Query(sql);
}

// Addressed by the index as well: an object's indexes must not all receive one index key and definition.
bool IndexHeaderTable::UpdateByObjKey(const IndexHeaderValues& values)
{
    // Every column but ih_obj_key is set, so ih_index_key is written with the value the WHERE
    // tests and stays the same; the timestamps are taken from values as well.
    StatementText sql = UpdateHead(IndexHeaderColumns::AllBut({L"ih_obj_key"}), values);
    sql << L" WHERE ih_obj_key = " << values.ih_obj_key << L" AND ih_index_key = " << values.ih_index_key;
    return Run(sql);
}

bool IndexHeaderTable::UpdateByIndexKey(std::int32_t indexKey, const IndexHeaderValues& values)
{
    // Sets the remaining 37 columns, timestamps included, on every row with this index key,
    // whatever its object.
    StatementText sql = UpdateHead(IndexHeaderColumns::AllBut({L"ih_obj_key", L"ih_index_key"}), values);
    sql << L" WHERE ih_index_key = " << indexKey;
    return Run(sql);
}

bool IndexHeaderTable::UpdateDefinitionByIndexKey(std::int32_t indexKey, const IndexHeaderValues& values)
{
    // Only the 28 definition columns change; keys, table, timestamps, status, doc columns and
    // attributes keep their stored values.
    StatementText sql = UpdateHead(IndexHeaderColumns::Named(DefinitionColumns), values);
    sql << L" WHERE ih_index_key = " << indexKey;
    return Run(sql);
}

// Addressed by the object as well: a name that several objects' indexes share must not give them all one
// index key.
bool IndexHeaderTable::UpdateByIndexName(const std::wstring& indexName, const IndexHeaderValues& values)
{
    // ih_index_key is among the columns set, so the matched row takes its key from values.
    StatementText sql = UpdateHead(IndexHeaderColumns::AllBut({L"ih_obj_key", L"ih_index_name"}), values);
    sql << L" WHERE UPPER(ih_index_name) = UPPER(" << Literal{indexName} << L") AND ih_obj_key = " << values.ih_obj_key;
    return Run(sql);
}

// Addressed by the object and the index as well: the indexes of one key type must not all receive one key
// and name.
bool IndexHeaderTable::UpdateByKeyType(const std::wstring& keyType, const IndexHeaderValues& values)
{
    // ih_index_name and ih_index_key are set from values; the key is also tested in the WHERE, so
    // it stays the same.
    StatementText sql = UpdateHead(IndexHeaderColumns::AllBut({L"ih_obj_key", L"ih_key_type"}), values);
    sql << L" WHERE UPPER(ih_key_type) = UPPER(" << Literal{keyType} << L") AND ih_obj_key = " << values.ih_obj_key
        << L" AND ih_index_key = " << values.ih_index_key;
    return Run(sql);
}

bool IndexHeaderTable::UpdateNameFlagsAndOptionsByObjKeyAndIndexKey(
    std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName, const std::wstring& unique,
    const std::wstring& active, const std::wstring& clusteredInd, const std::wstring& indexOptions,
    std::int32_t columnCount)
{
    StatementText sql = NewStatementText();
    // Sets six columns on one object's index, with the column count as the only number.
    sql << L"UPDATE " << Table{L"qv_index_header"} << L" SET " << L"ih_index_name = " << Literal{indexName} << L", "
        << L"ih_unique = " << Literal{unique} << L", " << L"ih_active = " << Literal{active} << L", "
        << L"ih_clustered_ind = " << Literal{clusteredInd} << L", " << L"ih_index_options = " << Literal{indexOptions}
        << L", " << L"ih_column_count = " << columnCount << L" " << L"WHERE ih_obj_key = " << objKey
        << L" AND ih_index_key = " << indexKey;
    return Run(sql);
}

bool IndexHeaderTable::UpdateNameAndFlagsByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey,
                                                             const std::wstring& indexName, const std::wstring& unique,
                                                             const std::wstring& active, std::int32_t columnCount)
{
    StatementText sql = NewStatementText();
    // The same update as the previous one without ih_clustered_ind and ih_index_options.
    sql << L"UPDATE " << Table{L"qv_index_header"} << L" SET " << L"ih_index_name = " << Literal{indexName} << L", "
        << L"ih_unique = " << Literal{unique} << L", " << L"ih_active = " << Literal{active} << L", "
        << L"ih_column_count = " << columnCount << L" " << L"WHERE ih_obj_key = " << objKey << L" AND ih_index_key = "
        << indexKey;
    return Run(sql);
}

// Numbers go in as texts too, which the database converts.
bool IndexHeaderTable::UpdateDefinitionTextByIndexKey(const IndexHeaderValues& values, std::int32_t indexKey)
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_index_header"} << L" SET ";
    const wchar_t* separator = L"";
    // Named fixes the order from DefinitionTextColumns; a number such as ih_column_count 5 is
    // written as '5', while texts go through WriteValue as literals.
    for (const IndexHeaderColumn& column : IndexHeaderColumns::Named(DefinitionTextColumns))
    {
        sql << separator << column.name << L" = ";
        if (const auto* number = std::get_if<std::int32_t IndexHeaderValues::*>(&column.member))
            sql << L"'" << values.**number << L"'";
        else
            IndexHeaderColumns::WriteValue(sql, column, values, GetDatabaseType());
        separator = L", ";
    }
    sql << L" WHERE ih_index_key = " << indexKey;
    return Run(sql);
}

bool IndexHeaderTable::DeleteByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    // Removes all of the object's index header rows in one statement.
    sql << L"DELETE FROM " << Table{L"qv_index_header"} << L" WHERE ih_obj_key = " << objKey;
    return Run(sql);
}

bool IndexHeaderTable::DeleteByIndexKey(std::int32_t indexKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_index_header"} << L" WHERE ih_index_key = " << indexKey;
    return Run(sql);
}

bool IndexHeaderTable::DeleteByIndexName(const std::wstring& indexName)
{
    StatementText sql = NewStatementText();
    // The match ignores case and is not limited to one object.
    sql << L"DELETE FROM " << Table{L"qv_index_header"} << L" WHERE UPPER(ih_index_name) = UPPER(" << Literal{indexName}
        << L")";
    return Run(sql);
}

bool IndexHeaderTable::DeleteByKeyType(const std::wstring& keyType)
{
    StatementText sql = NewStatementText();
    // The match ignores case and removes every index of that key type across all objects.
    sql << L"DELETE FROM " << Table{L"qv_index_header"} << L" WHERE UPPER(ih_key_type) = UPPER(" << Literal{keyType}
        << L")";
    return Run(sql);
}

bool IndexHeaderTable::DeleteByObjKeyAndIndexKey(std::int32_t objKey, std::int32_t indexKey)
{
    StatementText sql = NewStatementText();
    sql << L"DELETE FROM " << Table{L"qv_index_header"} << L" WHERE ih_obj_key = " << objKey << L" AND ih_index_key = "
        << indexKey;
    return Run(sql);
}

StatementText IndexHeaderTable::SelectHead() const
{
    StatementText sql = NewStatementText();
    // The text ends with a newline so callers can append a WHERE clause directly.
    sql << L"SELECT " << Columns{GetSelectColumnList<IndexHeaderTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_index_header"} << L"\n";
    return sql;
}

bool IndexHeaderTable::InsertDefaultIndex(std::int32_t objKey, std::int32_t indexKey, const std::wstring& indexName,
                                          const std::wstring& table, const wchar_t* fixedValues)
{
    StatementText sql = NewStatementText();
    // Seventeen columns: four from the arguments, ten from fixedValues and three timestamps from
    // CurrentTimeValues, which also closes the list.
    sql << L"INSERT INTO " << Table{L"qv_index_header"} << L" "
        << L"(ih_obj_key, ih_index_key, ih_index_name, ih_table, ih_description, ih_index_type, ih_key_type, "
        << L"ih_foreign_flag, ih_pre_drop_flag, ih_rebuild_freq, ih_pct_free, ih_pct_free2, ih_min_pct_used, "
        << L"ih_parallel, ih_rebuilt, ih_created, ih_updated) " << L"VALUES " << L"(" << objKey << L", " << indexKey
        << L", " << Literal{indexName} << L", " << Literal{table} << L", " << fixedValues << CurrentTimeValues();
    return Run(sql);
}

const wchar_t* IndexHeaderTable::CurrentTimeValues() const
{
    // Each case gives NULL for ih_rebuilt and ih_updated, the current time for ih_created, and the
    // closing parenthesis, so callers must list those three columns last. DB2 gets typed nulls;
    // Teradata and any other type use CURRENT_TIMESTAMP.
    switch (GetDatabaseType())
    {
    case DatabaseDb2: return L"CAST(NULL AS TIMESTAMP), CURRENT TIMESTAMP, CAST(NULL AS TIMESTAMP))";
    case DatabaseOracle: return L"NULL, SYSDATE, NULL)";
    case DatabaseSqlServer: return L"NULL, GETDATE(), NULL)";
    default: return L"NULL, CURRENT_TIMESTAMP, NULL)";
    }
}

StatementText IndexHeaderTable::UpdateHead(const std::vector<IndexHeaderColumn>& columns,
                                           const IndexHeaderValues& values) const
{
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_index_header"} << L" SET ";
    // Leaves the SET clause open; callers append " WHERE ..." with a leading space.
    IndexHeaderColumns::WriteAssignments(sql, columns, values, GetDatabaseType());
    return sql;
}

bool IndexHeaderTable::Run(const StatementText& sql)
{
    // Changes run on GetStatement, while reads use the shared statement in Query.
    return RunChangeStatement(GetStatement(), sql.Finish());
}

RowSet<IndexHeaderTableRow> IndexHeaderTable::Query(const StatementText& sql)
{
    return RunQuery<IndexHeaderTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
