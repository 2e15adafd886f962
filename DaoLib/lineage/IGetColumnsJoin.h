#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/GetColumnsRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The column names, in column order, of the object of a type whose name is objectName (ignoring letter case).
class IGetColumnsJoin
{
public:
    virtual ~IGetColumnsJoin() = default;
    // A type without columns throws ExceptionBase (return code 100) "Cannot fetch columns for unknown object
    // type. (<type>)" and runs nothing.
    virtual RowSet<GetColumnsRow> Get(std::int32_t objectType, const std::wstring& objectName) = 0;
};
} // namespace Quorvelant::Dao
