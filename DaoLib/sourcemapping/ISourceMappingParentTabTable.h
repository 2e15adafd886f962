#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingParentTabTableRow.h"

#include <cstdint>

namespace Quorvelant::Dao
{
// Writes a source mapping's table-level settings back onto its parent: the parent's table row, chosen by its
// object type, and its 'P', 'A', 'C' and 'L' rows of qv_table_attributes.
class ISourceMappingParentTabTable
{
public:
    virtual ~ISourceMappingParentTabTable() = default;

    virtual RowSet<SourceMappingParentTabTableRow> GetParentTable(int parentObjectType, std::int32_t parentObjKey) = 0;
    // Clears every setting a mapping carries, all or none; false, with nothing sent, when the parent has no
    // table row.
    virtual bool ClearParentTableSettings(int parentObjectType, std::int32_t parentObjKey) = 0;
    // Copies the mapping's settings onto its parent; the update and custom template links replace the
    // parent's links of their kind, or take the first free position. False when the mapping does not exist
    // or a statement touched no row; an object other than the mapping's parent, or a link row without room
    // for the links, is refused before anything is written.
    virtual bool CopyMappingToParentTable(int parentObjectType, std::int32_t parentObjKey, std::int32_t mappingKey) = 0;
};
} // namespace Quorvelant::Dao
