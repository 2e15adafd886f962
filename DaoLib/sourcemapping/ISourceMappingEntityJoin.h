#pragma once

#include <cstdint>

namespace Quorvelant::Dao
{
// Removal of a parent object's source mappings.
class ISourceMappingEntityJoin
{
public:
    virtual ~ISourceMappingEntityJoin() = default;

    // Every mapping of the parent with its column, attribute and extended-attribute rows, all or none; the
    // version copies stay.
    virtual void DeleteAllForParent(std::int32_t parentObjKey) = 0;
};
} // namespace Quorvelant::Dao
