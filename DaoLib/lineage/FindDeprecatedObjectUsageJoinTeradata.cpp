/*
 * Replaces the base query with a union of four kinds, each written by WriteKind and sorted once at
 * the end.
 */
#include "DaoLib/lineage/FindDeprecatedObjectUsageJoinTeradata.h"

namespace Quorvelant::Dao
{
std::vector<FindDeprecatedObjectUsageJoinRow> FindDeprecatedObjectUsageJoinTeradata::Get()
{
    StatementText sql = NewStatementText();
    WriteKind(sql, 7, L"qv_stage_tab", L"st", L"P");
    // The branches differ in ObjType or SubType, so UNION ALL adds no duplicates.
    sql << L"UNION ALL\n";
    WriteKind(sql, 6, L"qv_dim_tab", L"dt", L"M");
    sql << L"UNION ALL\n";
    WriteKind(sql, 18, L"qv_view_tab", L"vt", L"M");
    sql << L"UNION ALL\n";
    WriteKind(sql, 18, L"qv_view_tab", L"vt", L"D");
    sql << L"ORDER BY 1, 2";
    return ExecuteAndCollectRows(sql.Finish());
}
} // namespace Quorvelant::Dao
