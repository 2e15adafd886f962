#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/StageColNameRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The columns of a stage table loaded from a given source column.
class IStageColNames
{
public:
    virtual ~IStageColNames() = default;
    // The source column is matched without regard to case.
    virtual RowSet<StageColNameRow> GetBySourceColumn(std::int32_t objKey, const std::wstring& sourceColumn) = 0;
};
} // namespace Quorvelant::Dao
