#pragma once

#include "DaoLib/connections/ExtPropDefScopeTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <vector>

namespace Quorvelant::Dao
{
// The links of extended-property definitions to scopes, qv_ext_prop_def_scope. The deletes return false when
// no link matched.
class IExtPropDefScopeTable
{
public:
    virtual ~IExtPropDefScopeTable() = default;
    virtual void Insert(std::int32_t defKey, std::int32_t scopeId) = 0;
    // One link per id, in order; an empty list sends nothing.
    virtual void InsertMany(std::int32_t defKey, const std::vector<std::int32_t>& scopeIds) = 0;
    virtual bool ExistsByDefKeyAndScopeId(std::int32_t defKey, std::int32_t scopeId) = 0;
    virtual RowSet<ExtPropDefScopeTableRow> GetByDefKey(std::int32_t defKey) = 0;
    virtual bool DeleteByDefKey(std::int32_t defKey) = 0;
    virtual bool DeleteByDefKeyAndScopeId(std::int32_t defKey, std::int32_t scopeId) = 0;
};
} // namespace Quorvelant::Dao
