#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetSourceColumnRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The recorded source of one column (by name) of one table (by name) of an object type; names ignore case.
class IGetSourceColumnJoin
{
public:
    virtual ~IGetSourceColumnJoin() = default;
    // A type without columns throws std::logic_error "Cannot handle Source Table ..." and runs nothing.
    virtual RowSet<GetSourceColumnRow> Get(std::int32_t objectType, const std::wstring& tableName,
                                           const std::wstring& columnName) = 0;
};
} // namespace Quorvelant::Dao
