#pragma once

#include "DaoLib/connections/IAllExtendedPropertyScopesJoin.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_ext_prop_scope with the links of one definition; one text serves every repository database.
class AllExtendedPropertyScopesJoin : public IAllExtendedPropertyScopesJoin, private RepositoryTable
{
public:
    AllExtendedPropertyScopesJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::vector<ExtPropScope> GetScopesForDefinition(std::int32_t defKey) override;
};
} // namespace Quorvelant::Dao
