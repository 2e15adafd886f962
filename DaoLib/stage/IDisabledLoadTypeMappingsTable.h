#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/DisabledLoadTypeMappingsTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// The repository's list of disabled load-type mappings.
class IDisabledLoadTypeMappingsTable
{
public:
    virtual ~IDisabledLoadTypeMappingsTable() = default;
    // Every mapping, in the database's order.
    virtual RowSet<DisabledLoadTypeMappingsTableRow> GetAll() = 0;
    // Replaces the stored list with the given one, numbered -1, -2, ... in list order, in one transaction; an
    // empty list changes nothing. A NULL value throws before anything runs; an insert that adds no row throws
    // std::runtime_error "Can't add disabled load type mappings".
    virtual void InsertMany(const std::vector<DisabledLoadTypeMappingsTableRow>& mappings) = 0;
    virtual void DeleteAll() = 0;
};
} // namespace Quorvelant::Dao
