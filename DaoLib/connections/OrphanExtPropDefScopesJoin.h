/*
 * Declares the orphaned-link query object. It implements IOrphanExtPropDefScopesJoin and takes its
 * statement handling privately from RepositoryTable, so callers reach only the two queries.
 */
#pragma once

#include "DaoLib/connections/IOrphanExtPropDefScopesJoin.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Orphaned links of qv_ext_prop_def_scope; one text serves every repository database.
class OrphanExtPropDefScopesJoin : public IOrphanExtPropDefScopesJoin, private RepositoryTable
{
public:
    OrphanExtPropDefScopesJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OrphanExtPropDefScopesJoinRow> GetDefKeysWithoutDefinition() override;
    RowSet<OrphanExtPropDefScopesJoinRow> GetScopeIdsWithoutScope() override;
};
} // namespace Quorvelant::Dao
