#pragma once

#include "DaoLib/connections/OrphanExtPropDefScopesJoinRow.h"
#include "DaoLib/core/RowSet.h"

namespace Quorvelant::Dao
{
// The links of qv_ext_prop_def_scope whose definition or scope is gone, each key once.
class IOrphanExtPropDefScopesJoin
{
public:
    virtual ~IOrphanExtPropDefScopesJoin() = default;
    virtual RowSet<OrphanExtPropDefScopesJoinRow> GetDefKeysWithoutDefinition() = 0;
    virtual RowSet<OrphanExtPropDefScopesJoinRow> GetScopeIdsWithoutScope() = 0;
};
} // namespace Quorvelant::Dao
