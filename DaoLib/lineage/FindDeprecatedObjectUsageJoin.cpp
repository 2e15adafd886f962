/*
 * Lists which deprecated object kinds the repository holds. WriteKind writes each kind as one
 * SELECT DISTINCT, Get sorts the result, and ExecuteAndCollectRows copies the rows into a vector.
 */
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoin.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
FindDeprecatedObjectUsageJoin::FindDeprecatedObjectUsageJoin(RepositoryContext context,
                                                             std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "FindDeprecatedObjectUsageJoin")
{
}

std::vector<FindDeprecatedObjectUsageJoinRow> FindDeprecatedObjectUsageJoin::Get()
{
    StatementText sql = NewStatementText();
    WriteKind(sql, 7, L"qv_stage_tab", L"st", L"P");
    // ORDER BY 1, 2 sorts by position, ObjType and then SubType, and goes once after the last
    // branch.
    sql << L"ORDER BY 1, 2";
    return ExecuteAndCollectRows(sql.Finish());
}

void FindDeprecatedObjectUsageJoin::WriteKind(StatementText& sql, std::int32_t objectType, const wchar_t* headerTable,
                                              const wchar_t* columnPrefix, const wchar_t* subType)
{
    // UPPER compares the stored flag without regard to case, so subType must be upper case.
    // WriteKind(sql, 7, L"qv_stage_tab", L"st", L"P") selects 7 and st_type_ind from qv_stage_tab
    // where UPPER(st_type_ind) = 'P'.
    sql << L"SELECT DISTINCT " << objectType << L" ObjType, " << columnPrefix << L"_type_ind SubType\n"
        << L"FROM " << Table{headerTable} << L"\n"
        << L"WHERE UPPER(" << columnPrefix << L"_type_ind) = '" << subType << L"'\n";
}

std::vector<FindDeprecatedObjectUsageJoinRow>
FindDeprecatedObjectUsageJoin::ExecuteAndCollectRows(const std::wstring& sql)
{
    std::vector<FindDeprecatedObjectUsageJoinRow> rows;
    for (FindDeprecatedObjectUsageJoinRow& row : RunQuery<FindDeprecatedObjectUsageJoinRow>(GetSharedStatement(), sql))
        rows.push_back(row);
    return rows;
}
} // namespace Quorvelant::Dao
