/*
 * Implements access to qv_index_header_v, where each index header row is stored under a version
 * number. Reads and deletes share Select and Delete, which write the fixed start of the statement
 * and let a lambda append the WHERE clause. Inserts and updates take their column values from
 * IndexHeaderColumns, formatted for the dialect given by GetDatabaseType. Changes run through Run
 * on the statement, and reads run through RunQuery on the shared statement.
 */
#include "DaoLib/indexes/IndexHeaderVTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
IndexHeaderVTable::IndexHeaderVTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "IndexHeaderVTable")
{
}

// The caller's key type is stored like every other value.
bool IndexHeaderVTable::Insert(std::int32_t versionNo, const IndexHeaderValues& values)
{
    StatementText sql = NewStatementText();
    // These column names pair up by position with the values written below, version first, so this
    // list and the order of IndexHeaderColumns::All must match.
    sql << L"INSERT INTO " << Table{L"qv_index_header_v"} << L" "
        << L"(ih_version_no, ih_obj_key, ih_index_key, ih_index_name, ih_table, ih_schema, ih_description, "
           L"ih_index_type, "
        << L"ih_partition_type, ih_key_type, ih_foreign_flag, ih_pre_drop_flag, ih_unique, ih_rebuild_freq, "
           L"ih_active, "
        << L"ih_rebuilt, ih_created, ih_updated, ih_tablespace, ih_initial_kb, ih_next_kb, ih_min_extents, "
           L"ih_max_extents, "
        << L"ih_pct_increase, ih_status, ih_column_count, ih_parallel, ih_doc_1, ih_doc_2, ih_doc_3, ih_attributes, "
        << L"ih_pct_free, ih_buffer_pool_ind, ih_clustered_ind, ih_index_options, ih_index_partition, "
           L"ih_index_order_by, "
        << L"ih_where, ih_pct_free2, ih_min_pct_used) " << L"VALUES " << L"(" << versionNo;
    for (const IndexHeaderColumn& column : IndexHeaderColumns::All())
    {
        // The separator goes before each value because versionNo already opened the list: for
        // version 3 the text grows as "(3, " and then the object key, and so on.
        sql << L", ";
        IndexHeaderColumns::WriteValue(sql, column, values, GetDatabaseType());
    }
    sql << L")";
    return Run(sql);
}

RowSet<IndexHeaderVTableRow> IndexHeaderVTable::GetByObjKey(std::int32_t objKey)
{
    // The numeric key is written straight into the text, and the condition matches every version
    // of the object.
    return Select([&](StatementText& sql) { sql << L"WHERE ih_obj_key = " << objKey; });
}

RowSet<IndexHeaderVTableRow> IndexHeaderVTable::GetByIndexKey(std::int32_t indexKey)
{
    return Select([&](StatementText& sql) { sql << L"WHERE ih_index_key = " << indexKey; });
}

RowSet<IndexHeaderVTableRow> IndexHeaderVTable::GetByIndexName(const std::wstring& indexName)
{
    // UPPER on both sides makes the match ignore case, so "idx_a" finds a row stored as "IDX_A".
    return Select(
        [&](StatementText& sql) { sql << L"WHERE UPPER(ih_index_name) = UPPER(" << Literal{indexName} << L")"; });
}

RowSet<IndexHeaderVTableRow> IndexHeaderVTable::GetByKeyType(const std::wstring& keyType)
{
    return Select([&](StatementText& sql) { sql << L"WHERE UPPER(ih_key_type) = UPPER(" << Literal{keyType} << L")"; });
}

// Each update is addressed by the version too, so that the other versions of the index keep their rows.
bool IndexHeaderVTable::UpdateByObjKey(std::int32_t versionNo, const IndexHeaderValues& values)
{
    // ih_obj_key is left out of the SET because it addresses the row; ih_index_key is both
    // assigned and matched from values, so the row keeps the key it was found by.
    StatementText sql = UpdateHead(versionNo, {L"ih_obj_key"}, values);
    sql << L" WHERE ih_obj_key = " << values.ih_obj_key << L" AND ih_version_no = " << versionNo
        << L" AND ih_index_key = " << values.ih_index_key;
    return Run(sql);
}

bool IndexHeaderVTable::UpdateByIndexKey(std::int32_t indexKey, std::int32_t versionNo, const IndexHeaderValues& values)
{
    // The WHERE has no object key, so the update reaches every object's row with this index key
    // and version.
    StatementText sql = UpdateHead(versionNo, {L"ih_obj_key", L"ih_index_key"}, values);
    sql << L" WHERE ih_index_key = " << indexKey << L" AND ih_version_no = " << versionNo;
    return Run(sql);
}

bool IndexHeaderVTable::UpdateByIndexName(const std::wstring& indexName, std::int32_t versionNo,
                                          const IndexHeaderValues& values)
{
    StatementText sql = UpdateHead(versionNo, {L"ih_obj_key", L"ih_index_name"}, values);
    // Besides the name and version, the object key from values narrows the match to one object.
    sql << L" WHERE UPPER(ih_index_name) = UPPER(" << Literal{indexName} << L") AND ih_version_no = " << versionNo
        << L" AND ih_obj_key = " << values.ih_obj_key;
    return Run(sql);
}

bool IndexHeaderVTable::UpdateByKeyType(const std::wstring& keyType, std::int32_t versionNo,
                                        const IndexHeaderValues& values)
{
    StatementText sql = UpdateHead(versionNo, {L"ih_obj_key", L"ih_key_type"}, values);
    // ih_index_key is matched from values as well as reassigned from them, so it keeps its value.
    sql << L" WHERE UPPER(ih_key_type) = UPPER(" << Literal{keyType} << L") AND ih_version_no = " << versionNo
        << L" AND ih_obj_key = " << values.ih_obj_key << L" AND ih_index_key = " << values.ih_index_key;
    return Run(sql);
}

bool IndexHeaderVTable::DeleteByObjKey(std::int32_t objKey)
{
    // Deletes carry no version condition, so every version of the matching headers is removed.
    return Delete([&](StatementText& sql) { sql << L"WHERE ih_obj_key = " << objKey; });
}

bool IndexHeaderVTable::DeleteByIndexKey(std::int32_t indexKey)
{
    return Delete([&](StatementText& sql) { sql << L"WHERE ih_index_key = " << indexKey; });
}

bool IndexHeaderVTable::DeleteByIndexName(const std::wstring& indexName)
{
    return Delete(
        [&](StatementText& sql) { sql << L"WHERE UPPER(ih_index_name) = UPPER(" << Literal{indexName} << L")"; });
}

bool IndexHeaderVTable::DeleteByKeyType(const std::wstring& keyType)
{
    return Delete([&](StatementText& sql) { sql << L"WHERE UPPER(ih_key_type) = UPPER(" << Literal{keyType} << L")"; });
}

RowSet<IndexHeaderVTableRow> IndexHeaderVTable::Select(const std::function<void(StatementText&)>& writeCondition)
{
    StatementText sql = NewStatementText();
    // The column list comes from IndexHeaderVTableRow, so it includes ih_version_no; the trailing
    // newline puts the condition on its own line.
    sql << L"SELECT " << Columns{GetSelectColumnList<IndexHeaderVTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_index_header_v"} << L"\n";
    writeCondition(sql);
    return RunQuery<IndexHeaderVTableRow>(GetSharedStatement(), sql.Finish());
}

StatementText IndexHeaderVTable::UpdateHead(std::int32_t versionNo, const std::vector<const wchar_t*>& leftOut,
                                            const IndexHeaderValues& values) const
{
    StatementText sql = NewStatementText();
    // The version is always assigned first and followed by ", ", so the assignments written next
    // continue the same SET list.
    sql << L"UPDATE " << Table{L"qv_index_header_v"} << L" SET " << L"    ih_version_no = " << versionNo << L", ";
    IndexHeaderColumns::WriteAssignments(sql, IndexHeaderColumns::AllBut(leftOut), values, GetDatabaseType());
    return sql;
}

bool IndexHeaderVTable::Delete(const std::function<void(StatementText&)>& writeCondition)
{
    StatementText sql = NewStatementText();
    // The trailing blank lets the condition begin directly with WHERE.
    sql << L"DELETE FROM " << Table{L"qv_index_header_v"} << L" ";
    writeCondition(sql);
    return Run(sql);
}

bool IndexHeaderVTable::Run(const StatementText& sql)
{
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
