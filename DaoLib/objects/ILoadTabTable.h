#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/LoadTabTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Look-ups in the load tables, qv_load_tab. Names are compared without regard to letter case.
class ILoadTabTable
{
public:
    virtual ~ILoadTabTable() = default;
    virtual RowSet<LoadTabTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<LoadTabTableRow> GetByTableName(const std::wstring& tableName) = 0;
    // True when exactly one load table has the name and load type.
    virtual bool IsSingleByTableNameAndType(const std::wstring& tableName, const std::wstring& loadType) = 0;
    // The load tables whose source is the connection of that name.
    virtual std::int64_t CountByConnectionName(const std::wstring& connectionName) = 0;
    virtual void UpdateViewAndFromTable(std::int32_t objKey, const std::wstring& viewTable,
                                        const std::wstring& fromTable) = 0;
};
} // namespace Quorvelant::Dao
