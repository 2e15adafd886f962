#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Quorvelant::Dao
{
// One scope of extended properties: a connection type, an object type, a database type, or a mix; a part
// that does not belong to the scope is empty, and stays NULL when the scope is written back.
struct ExtPropScope
{
    std::int32_t id = 0;
    std::optional<wchar_t> connectionType;
    std::optional<std::int32_t> objectType;
    std::optional<std::int32_t> dbType;
    // Whether a given definition is enabled for the scope (filled by the listing of scopes).
    bool ticked = false;
};

// The scopes of extended properties, qv_ext_prop_scope.
class IExtPropScopeTable
{
public:
    virtual ~IExtPropScopeTable() = default;
    // Adds the scopes whose id is not stored yet; a stored id is left as it is.
    virtual void Insert(const std::vector<ExtPropScope>& scopes) = 0;
    virtual std::vector<ExtPropScope> GetAll() = 0;
};
} // namespace Quorvelant::Dao
