/*
 * Supplies the DB2 merge stage key query: the two filter values are selected from
 * sysibm.sysdummy1, the generation text is lower-cased st_gen_spec, and || concatenates.
 */
#include "DaoLib/lineage/GetDerivedKeyAndColumnDb2.h"

namespace Quorvelant::Dao
{
std::wstring GetDerivedKeyAndColumnDb2::BuildMergeStageKeysQuery(const std::wstring& sourceTable)
{
    return WriteMergeStageKeysQuery(sourceTable,
                                    L"(SELECT 'merge' value_option FROM sysibm.sysdummy1 UNION ALL SELECT '5' "
                                    L"value_option FROM sysibm.sysdummy1)",
                                    L"LOWER(st_gen_spec)", L"||");
}
} // namespace Quorvelant::Dao
