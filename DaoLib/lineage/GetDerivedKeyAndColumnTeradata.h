#pragma once

#include "DaoLib/lineage/GetDerivedKeyAndColumn.h"

namespace Quorvelant::Dao
{
// On a Teradata repository: the merge stage tables found by their own code, 2.
class GetDerivedKeyAndColumnTeradata : public GetDerivedKeyAndColumn
{
public:
    using GetDerivedKeyAndColumn::GetDerivedKeyAndColumn;

    std::wstring BuildMergeStageKeysQuery(const std::wstring& sourceTable) override;
};
} // namespace Quorvelant::Dao
