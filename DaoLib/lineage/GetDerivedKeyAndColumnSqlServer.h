#pragma once

#include "DaoLib/lineage/GetDerivedKeyAndColumn.h"

namespace Quorvelant::Dao
{
// On a SQL Server repository: the merge stage tables found with "+" for concatenation.
class GetDerivedKeyAndColumnSqlServer : public GetDerivedKeyAndColumn
{
public:
    using GetDerivedKeyAndColumn::GetDerivedKeyAndColumn;

    std::wstring BuildMergeStageKeysQuery(const std::wstring& sourceTable) override;
};
} // namespace Quorvelant::Dao
