#pragma once

#include "DaoLib/connections/ExtPropDefTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The definitions of extended properties, qv_ext_prop_def. Variable names are compared without regard to
// letter case; the changes return false when no definition matched. A masked definition's values are
// secret: the mask is stored as Y, an open one as N.
class IExtPropDefTable
{
public:
    virtual ~IExtPropDefTable() = default;
    // The key the database gave the new definition; -1 when none comes back.
    virtual std::int32_t InsertWithOrder(const std::wstring& variableName, const std::wstring& displayName,
                                         const std::wstring& description, bool mask, std::int32_t order) = 0;
    // Places the definition after the last one (order 0 in an empty table).
    virtual std::int32_t InsertAtEnd(const std::wstring& variableName, const std::wstring& displayName,
                                     const std::wstring& description, bool mask) = 0;
    // By order.
    virtual RowSet<ExtPropDefTableRow> GetAll() = 0;
    // The first definition of the name.
    virtual std::optional<ExtPropDefTableRow> GetByVariableName(const std::wstring& variableName) = 0;
    virtual bool UpdateByKey(std::int32_t key, const std::wstring& variableName, const std::wstring& displayName,
                             const std::wstring& description, bool mask, std::int32_t order) = 0;
    virtual bool DeleteByKey(std::int32_t key) = 0;
};
} // namespace Quorvelant::Dao
