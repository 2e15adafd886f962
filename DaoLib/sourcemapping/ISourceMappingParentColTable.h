#pragma once

#include <cstdint>

namespace Quorvelant::Dao
{
// Writes a source mapping's column assignments back into its parent's own column table, chosen by the
// parent's object type. A bool result says whether the statement touched a row.
class ISourceMappingParentColTable
{
public:
    virtual ~ISourceMappingParentColTable() = default;

    // Wipes the source assignment of every column of the parent; the source strategy only of automatic join
    // columns, and the first manual-join marker from the attributes.
    virtual bool ClearParentColumnSources(int parentObjectType, std::int32_t parentObjKey) = 0;
    // Writes the mapping's column rows into the parent columns they name; the mapping's attributes are
    // appended to the parent's only when the parent's do not already hold them.
    virtual bool CopyMappingToParentColumns(int parentObjectType, std::int32_t parentObjKey,
                                            std::int32_t mappingKey) = 0;
};
} // namespace Quorvelant::Dao
