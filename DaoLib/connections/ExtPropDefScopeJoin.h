#pragma once

#include "DaoLib/connections/IExtPropDefScopeJoin.h"
#include "DaoLib/core/RepositoryTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The definitions of qv_ext_prop_def joined with their scopes; one text serves every repository database.
class ExtPropDefScopeJoin : public IExtPropDefScopeJoin, private RepositoryTable
{
public:
    ExtPropDefScopeJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::optional<std::int32_t> GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                      wchar_t connectionType) override;
    std::optional<std::int32_t> GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                      DatabaseType dbType) override;
    std::optional<std::int32_t> GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                      ObjectType objectType) override;

private:
    // Each look-up fills exactly one part of the scope; the others must be NULL.
    std::optional<std::int32_t> GetEnabledKey(const std::wstring& variableName, std::optional<wchar_t> connectionType,
                                              std::optional<std::int32_t> dbType,
                                              std::optional<std::int32_t> objectType);
};
} // namespace Quorvelant::Dao
