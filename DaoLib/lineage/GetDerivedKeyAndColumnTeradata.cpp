#include "DaoLib/lineage/GetDerivedKeyAndColumnTeradata.h"

namespace Quorvelant::Dao
{
// Teradata repositories record a merge stage table with the code 2, where the other databases have 5.
std::wstring GetDerivedKeyAndColumnTeradata::BuildMergeStageKeysQuery(const std::wstring& sourceTable)
{
    return WriteMergeStageKeysQuery(sourceTable,
                                    L"(SELECT COALESCE(value1, value2) value_option FROM (SELECT 'merge' value1) "
                                    L"filter1 FULL JOIN (SELECT '2' value2) filter2 ON 1=0)",
                                    L"LOWER(CAST(st_gen_spec AS VARCHAR(4000)))", L"||");
}
} // namespace Quorvelant::Dao
