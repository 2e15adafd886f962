/*
 * Reads and updates qv_cube_tab rows by object key, writing each SQL statement as text with the
 * keys streamed in as numbers. Reads run on GetSharedStatement and return the rows. The update
 * runs on GetStatement and returns nothing.
 */
#include "DaoLib/olap/CubeTabTable.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
CubeTabTable::CubeTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "CubeTabTable")
{
}

RowSet<CubeTabTableRow> CubeTabTable::GetByObjKey(std::int32_t objKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<CubeTabTableRow>()} << L"\nFROM " << Table{L"qv_cube_tab"}
        << L"\nWHERE ct_obj_key = " << objKey;
    return RunQuery<CubeTabTableRow>(GetSharedStatement(), sql.Finish());
}

void CubeTabTable::UpdateSourceByObjKey(std::int32_t objKey, const std::optional<std::int32_t>& connectKey,
                                        const std::optional<std::int32_t>& dbKey,
                                        const std::optional<std::int32_t>& srcKey)
{
    // With no key given there would be no SET clause, so nothing is sent rather than an UPDATE
    // with an empty SET.
    if (!connectKey && !dbKey && !srcKey)
        return;
    StatementText sql = NewStatementText();
    sql << L"UPDATE " << Table{L"qv_cube_tab"} << L"\n";
    // The first assignment gets "SET " and later ones get ", ". With only dbKey 7 and srcKey 3
    // this yields "SET ct_db_key = 7" and then ", ct_src_key = 3".
    const wchar_t* separator = L"SET ";
    if (connectKey)
    {
        sql << separator << L"ct_connect_key = " << *connectKey << L"\n";
        separator = L", ";
    }
    if (dbKey)
    {
        sql << separator << L"ct_db_key = " << *dbKey << L"\n";
        separator = L", ";
    }
    if (srcKey)
        sql << separator << L"ct_src_key = " << *srcKey << L"\n";
    sql << L"WHERE ct_obj_key = " << objKey;
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
