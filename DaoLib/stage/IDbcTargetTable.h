#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/stage/DbcTargetTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The targets of connections in qv_dbc_target.
class IDbcTargetTable
{
public:
    // The optional columns an insert or update writes; a member without a value leaves its column out.
    struct OptionalColumns
    {
        std::optional<std::wstring> dt_database;
        std::optional<std::wstring> dt_schema;
        std::optional<std::wstring> dt_work_url;
        std::optional<std::wstring> dt_work_dir;
        std::optional<std::wstring> dt_tgt_attributes;
    };

    virtual ~IDbcTargetTable() = default;
    // The new target's key, read back from the insert itself; -1 when the database gives none.
    virtual std::int32_t Insert(std::int32_t connectKey, const std::wstring& name, const OptionalColumns& columns) = 0;
    // Names are compared without regard to case.
    virtual RowSet<DbcTargetTableRow> GetByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name) = 0;
    virtual RowSet<DbcTargetTableRow> GetByTargetKey(std::int32_t targetKey) = 0;
    virtual RowSet<DbcTargetTableRow> GetByConnectKey(std::int32_t connectKey) = 0;
    virtual void DeleteByConnectKey(std::int32_t connectKey) = 0;
    virtual void DeleteByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name) = 0;
    // Runs nothing when no column is given.
    virtual void UpdateByTargetKey(std::int32_t targetKey, const OptionalColumns& columns) = 0;
    virtual void RenameByConnectKeyAndName(std::int32_t connectKey, const std::wstring& name,
                                           const std::wstring& newName) = 0;
};
} // namespace Quorvelant::Dao
