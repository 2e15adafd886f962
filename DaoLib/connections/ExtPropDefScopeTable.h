/*
 * Declares the accessor for qv_ext_prop_def_scope, the links that enable an extended-property
 * definition for a scope. It exposes IExtPropDefScopeTable publicly and inherits RepositoryTable
 * privately, so callers see only the interface while the class uses the base's statement and query
 * helpers.
 */
#pragma once

#include "DaoLib/connections/IExtPropDefScopeTable.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_ext_prop_def_scope; one text serves every repository database.
class ExtPropDefScopeTable : public IExtPropDefScopeTable, private RepositoryTable
{
public:
    ExtPropDefScopeTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void Insert(std::int32_t defKey, std::int32_t scopeId) override;
    void InsertMany(std::int32_t defKey, const std::vector<std::int32_t>& scopeIds) override;
    bool ExistsByDefKeyAndScopeId(std::int32_t defKey, std::int32_t scopeId) override;
    RowSet<ExtPropDefScopeTableRow> GetByDefKey(std::int32_t defKey) override;
    bool DeleteByDefKey(std::int32_t defKey) override;
    bool DeleteByDefKeyAndScopeId(std::int32_t defKey, std::int32_t scopeId) override;

private:
    StatementText SelectWhere() const;
};
} // namespace Quorvelant::Dao
