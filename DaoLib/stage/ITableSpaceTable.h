#pragma once

#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The table space recorded for a table object, by object type and table name.
class ITableSpaceTable
{
public:
    virtual ~ITableSpaceTable() = default;
    // Empty for an object type without a header table, or when no table has the name (in any letter case);
    // a NULL table space gives the empty text.
    virtual std::optional<std::wstring> GetByObjectKindAndTableName(int objectType, const std::wstring& tableName) = 0;
};
} // namespace Quorvelant::Dao
