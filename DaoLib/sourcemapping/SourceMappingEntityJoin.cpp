/*
 * Removes every source mapping of one parent: the col, att and xat rows of its mappings, then its
 * mapping headers, as four statements run in one transaction.
 */
#include "DaoLib/sourcemapping/SourceMappingEntityJoin.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
SourceMappingEntityJoin::SourceMappingEntityJoin(RepositoryContext context,
                                                 std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "SourceMappingEntityJoin")
{
}

// The children go first and the headers last, all in one transaction, so that a failure leaves every mapping
// whole rather than headers without their rows.
void SourceMappingEntityJoin::DeleteAllForParent(std::int32_t parentObjKey)
{
    // Each child delete finds its rows through the parent's headers in qv_source_mapping_tab, so
    // it can only run while those headers exist; for parentObjKey 7 the subquery reads
    // smt_parent_obj_key = 7.
    const auto deleteChildren = [&](const wchar_t* table, const wchar_t* keyColumn) {
        StatementText sql = NewStatementText();
        sql << L"DELETE FROM " << Table{table} << L" WHERE " << keyColumn
            << L" IN ( SELECT smt_source_mapping_key FROM " << Table{L"qv_source_mapping_tab"}
            << L" WHERE smt_parent_obj_key = " << parentObjKey << L" )";
        return sql.Finish();
    };
    StatementText headers = NewStatementText();
    headers << L"DELETE FROM " << Table{L"qv_source_mapping_tab"} << L" WHERE smt_parent_obj_key = " << parentObjKey;
    // The header delete stays last in this list; placed earlier, the later subqueries would match
    // no header and leave the children behind.
    RunInOneTransaction(GetStatement(), GetRepositoryType(), GetStatementTerminator(),
                        {deleteChildren(L"qv_source_mapping_col", L"smc_source_mapping_key"),
                         deleteChildren(L"qv_source_mapping_att", L"sma_source_mapping_key"),
                         deleteChildren(L"qv_source_mapping_xat", L"smx_source_mapping_key"), headers.Finish()});
}
} // namespace Quorvelant::Dao
