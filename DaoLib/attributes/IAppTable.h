#pragma once

#include "DaoLib/attributes/AppTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The installed applications of qv_app.
class IAppTable
{
public:
    virtual ~IAppTable() = default;
    // The new ap_app_key, or -1 when it cannot be read back.
    virtual std::int32_t Insert(const std::wstring& identifier, const std::wstring& version, const std::wstring& name,
                                const std::wstring& description, const std::wstring& status) = 0;
    virtual RowSet<AppTableRow> GetByAppKey(std::int32_t appKey) = 0;
    // False when no row has the key; ap_user_key is never changed.
    virtual bool UpdateStatusAndCountsByAppKey(std::int32_t appKey, const std::wstring& status, std::int32_t addCount,
                                               std::int32_t replaceCount, std::int32_t createCount,
                                               std::int32_t alterCount, std::int32_t compileCount,
                                               std::int32_t deleteCount) = 0;
};
} // namespace Quorvelant::Dao
