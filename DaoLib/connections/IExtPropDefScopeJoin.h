#pragma once

#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// Which definition of a variable name is enabled for one scope of one kind: a connection type alone, a
// database type alone or an object type alone. Empty when none is; two enabled definitions of the name
// (letter case aside) are an error.
class IExtPropDefScopeJoin
{
public:
    virtual ~IExtPropDefScopeJoin() = default;
    virtual std::optional<std::int32_t> GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                              wchar_t connectionType) = 0;
    virtual std::optional<std::int32_t> GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                              DatabaseType dbType) = 0;
    virtual std::optional<std::int32_t> GetEnabledExtPropDefKeyByVariableName(const std::wstring& variableName,
                                                                              ObjectType objectType) = 0;
};
} // namespace Quorvelant::Dao
