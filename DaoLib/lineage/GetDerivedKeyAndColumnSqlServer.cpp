/*
 * SQL Server merge stage key query: filter values come from a UNION ALL without FROM, st_gen_spec
 * is cast to VARCHAR(4000) before LOWER, and + concatenates.
 */
#include "DaoLib/lineage/GetDerivedKeyAndColumnSqlServer.h"

namespace Quorvelant::Dao
{
std::wstring GetDerivedKeyAndColumnSqlServer::BuildMergeStageKeysQuery(const std::wstring& sourceTable)
{
    return WriteMergeStageKeysQuery(sourceTable, L"(SELECT 'merge' value_option UNION ALL SELECT '5' value_option)",
                                    L"LOWER(CAST(st_gen_spec AS VARCHAR(4000)))", L"+");
}
} // namespace Quorvelant::Dao
