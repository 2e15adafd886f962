#pragma once

#include "DaoLib/lineage/GetDerivedKeyAndColumn.h"

namespace Quorvelant::Dao
{
// On a DB2 repository: the merge stage tables found over sysibm.sysdummy1.
class GetDerivedKeyAndColumnDb2 : public GetDerivedKeyAndColumn
{
public:
    using GetDerivedKeyAndColumn::GetDerivedKeyAndColumn;

    std::wstring BuildMergeStageKeysQuery(const std::wstring& sourceTable) override;
};
} // namespace Quorvelant::Dao
