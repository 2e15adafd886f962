#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/BasicColumnInfoRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// The name and data type of every column of one object, in column order.
class IBasicColumnInfo
{
public:
    virtual ~IBasicColumnInfo() = default;
    // Throws std::logic_error "Object type does not correspond to a table in the MetaData repository" for a
    // type without a column table, before anything runs.
    virtual RowSet<BasicColumnInfoRow> GetColumns(std::int32_t objectKey, std::int32_t objectType) = 0;
};
} // namespace Quorvelant::Dao
