/*
 * Reads qv_hie_link rows for one hierarchy or one object. Both public lookups hand a fixed key
 * column to GetBy, which builds one SELECT and runs it on the shared statement.
 */
#include "DaoLib/lineage/HieLinkTable.h"

#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
HieLinkTable::HieLinkTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "HieLinkTable")
{
}

RowSet<HieLinkTableRow> HieLinkTable::GetByHieKey(std::int32_t hieKey)
{
    return GetBy(L"hl_hie_key", hieKey);
}

RowSet<HieLinkTableRow> HieLinkTable::GetByObjKey(std::int32_t objKey)
{
    return GetBy(L"hl_obj_key", objKey);
}

RowSet<HieLinkTableRow> HieLinkTable::GetBy(const wchar_t* keyColumn, std::int32_t key)
{
    StatementText sql(GetTablePrefix(), GetStatementTerminator());
    // The key is written into the text as a decimal number, so GetByObjKey(42) ends with "WHERE
    // hl_obj_key = 42".
    sql << L"SELECT " << Columns{GetSelectColumnList<HieLinkTableRow>()} << L"\n"
        << L"FROM " << Table{L"qv_hie_link"} << L"\n"
        << L"WHERE " << keyColumn << L" = " << key;
    return RunQuery<HieLinkTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
