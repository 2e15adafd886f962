#pragma once

#include "DaoLib/connections/IExtPropScopeTable.h"
#include "DaoLib/connections/ListDefinedExtendedPropertiesJoinRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <vector>

namespace Quorvelant::Dao
{
// The pairs of definition and object where the object carries a value of a definition enabled for it: for
// its connection type, its connection's database type (the repository's own when the connection names
// none) or its object type (an index counting as its owner's type).
class IListDefinedExtendedPropertiesJoin
{
public:
    virtual ~IListDefinedExtendedPropertiesJoin() = default;
    virtual RowSet<ListDefinedExtendedPropertiesJoinRow> ListAll() = 0;
    virtual RowSet<ListDefinedExtendedPropertiesJoinRow> ListForObject(std::int32_t objKey) = 0;
    // Only the object names are filled.
    virtual RowSet<ListDefinedExtendedPropertiesJoinRow> ListObjectNames() = 0;
    // The definition's values on objects within the ticked scopes; unticked scopes are left out.
    virtual std::int32_t CountValuesInScopes(std::int32_t defKey, const std::vector<ExtPropScope>& scopes) = 0;
};
} // namespace Quorvelant::Dao
