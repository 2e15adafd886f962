#pragma once

#include "DaoLib/connections/IExtPropScopeTable.h"

#include <cstdint>
#include <vector>

namespace Quorvelant::Dao
{
// Every scope of extended properties, ticked where a given definition is enabled for it.
class IAllExtendedPropertyScopesJoin
{
public:
    virtual ~IAllExtendedPropertyScopesJoin() = default;
    // In the order the database gives; a scope linked twice comes twice.
    virtual std::vector<ExtPropScope> GetScopesForDefinition(std::int32_t defKey) = 0;
};
} // namespace Quorvelant::Dao
