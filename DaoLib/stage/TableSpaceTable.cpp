/*
 * Finds the table space of a named table. It looks up the object type in a fixed list of header
 * tables and reads that header's table-space column for the row whose name matches, ignoring case.
 * An object type with no entry gives an empty optional, and so does an empty result from
 * ReadTexts.
 */
#include "DaoLib/stage/TableSpaceTable.h"

#include "DaoLib/core/ReadColumns.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// One header table per object type, with the names of its table-space column and its table-name
// column.
struct TableSpaceColumns
{
    int objectType;
    const wchar_t* table;
    const wchar_t* tableSpaceColumn;
    const wchar_t* nameColumn;
};

// An index compares the indexed table's name, ih_table: its header has no ih_table_name.
constexpr TableSpaceColumns Entries[] = {
    {5, L"qv_fact_tab", L"ft_tablespace", L"ft_table_name"},
    {6, L"qv_dim_tab", L"dt_tablespace", L"dt_table_name"},
    {7, L"qv_stage_tab", L"st_tablespace", L"st_table_name"},
    {8, L"qv_load_tab", L"lt_tablespace", L"lt_table_name"},
    {9, L"qv_agg_tab", L"at_tablespace", L"at_table_name"},
    {10, L"qv_index_header", L"ih_tablespace", L"ih_table"},
    {13, L"qv_export_tab", L"et_tablespace", L"et_table_name"},
    {18, L"qv_view_tab", L"vt_tablespace", L"vt_table_name"},
    {20, L"qv_join_tab", L"jt_tablespace", L"jt_table_name"},
    {21, L"qv_retro_tab", L"rt_tablespace", L"rt_table_name"},
    {26, L"qv_ods_tab", L"ot_tablespace", L"ot_table_name"},
    {27, L"qv_normal_tab", L"nt_tablespace", L"nt_table_name"},
};
} // namespace

TableSpaceTable::TableSpaceTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "TableSpaceTable")
{
}

std::optional<std::wstring> TableSpaceTable::GetByObjectKindAndTableName(int objectType, const std::wstring& tableName)
{
    for (const TableSpaceColumns& entry : Entries)
    {
        // Only the first entry with a matching type is used, because the loop returns from inside
        // it.
        if (entry.objectType != objectType)
            continue;
        StatementText sql(GetTablePrefix(), GetStatementTerminator());
        // Both sides go through UPPER, so "Sales" matches "SALES". The name goes in as a Literal,
        // not as raw text.
        sql << L"SELECT " << entry.tableSpaceColumn << L"\n"
            << L"FROM " << Table{entry.table} << L"\n"
            << L"WHERE UPPER(" << entry.nameColumn << L") = UPPER(" << Literal{tableName} << L")";
        const auto values = ReadTexts(GetStatement(), sql.Finish(), 1, 64);
        if (!values)
            return std::nullopt;
        // When several rows match, only the first value read is returned.
        return values->front();
    }
    return std::nullopt;
}
} // namespace Quorvelant::Dao
