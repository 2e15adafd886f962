/*
 * Adapts the derived-column query to Oracle: the load branch passes NVL where the base uses
 * COALESCE, and the merge stage filter values 'merge' and '5' are selected from dual, with || as
 * the concatenation operator.
 */
#include "DaoLib/lineage/GetDerivedKeyAndColumnOracle.h"

namespace Quorvelant::Dao
{
std::wstring GetDerivedKeyAndColumnOracle::BuildLoadColumnBranch(const std::wstring& sourceTable,
                                                                 const std::wstring& sourceColumn,
                                                                 std::int32_t connectKey)
{
    return WriteLoadColumnBranch(sourceTable, sourceColumn, connectKey, L"NVL");
}

std::wstring GetDerivedKeyAndColumnOracle::BuildMergeStageKeysQuery(const std::wstring& sourceTable)
{
    return WriteMergeStageKeysQuery(
        sourceTable, L"(SELECT 'merge' value_option FROM dual UNION ALL SELECT '5' value_option FROM dual)",
        L"LOWER(st_gen_spec)", L"||");
}
} // namespace Quorvelant::Dao
