/*
 * Declares the accessor for qv_ext_prop_scope behind IExtPropScopeTable: Insert adds only the
 * scopes whose id is not yet stored, and GetAll returns every row as an ExtPropScope.
 */
#pragma once

#include "DaoLib/connections/IExtPropScopeTable.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_ext_prop_scope; one text serves every repository database.
class ExtPropScopeTable : public IExtPropScopeTable, private RepositoryTable
{
public:
    ExtPropScopeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(const std::vector<ExtPropScope>& scopes) override;
    std::vector<ExtPropScope> GetAll() override;
};
} // namespace Quorvelant::Dao
