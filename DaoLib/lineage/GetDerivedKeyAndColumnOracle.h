#pragma once

#include "DaoLib/lineage/GetDerivedKeyAndColumn.h"

namespace Quorvelant::Dao
{
// On an Oracle repository: the merge stage tables found over dual, and NVL in the load branch.
class GetDerivedKeyAndColumnOracle : public GetDerivedKeyAndColumn
{
public:
    using GetDerivedKeyAndColumn::GetDerivedKeyAndColumn;

    std::wstring BuildLoadColumnBranch(const std::wstring& sourceTable, const std::wstring& sourceColumn,
                                       std::int32_t connectKey) override;
    std::wstring BuildMergeStageKeysQuery(const std::wstring& sourceTable) override;
};
} // namespace Quorvelant::Dao
