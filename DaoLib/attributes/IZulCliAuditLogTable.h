#pragma once

#include "DaoLib/attributes/ZulCliAuditLogTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The audit log of API and command-line operations, qv_zul_api_audit_log. Written and read, never changed.
class IZulCliAuditLogTable
{
public:
    virtual ~IZulCliAuditLogTable() = default;
    virtual void InsertWithParent(std::int32_t parentKey, const std::wstring& name, const std::wstring& description,
                                  const TIMESTAMP_STRUCT& timeStarted, const TIMESTAMP_STRUCT& timeFinished,
                                  std::int32_t resultCode, const std::wstring& resultMessage, std::int32_t numInserted,
                                  std::int32_t numUpdated, std::int32_t numDeleted) = 0;
    virtual void Insert(const std::wstring& name, const std::wstring& description, const TIMESTAMP_STRUCT& timeStarted,
                        const TIMESTAMP_STRUCT& timeFinished, std::int32_t resultCode,
                        const std::wstring& resultMessage, std::int32_t numInserted, std::int32_t numUpdated,
                        std::int32_t numDeleted) = 0;
    // The queries return every matching row, in the database's order.
    virtual RowSet<ZulCliAuditLogTableRow> GetAll() = 0;
    virtual RowSet<ZulCliAuditLogTableRow> GetByKey(std::int32_t key) = 0;
    virtual RowSet<ZulCliAuditLogTableRow> GetByParentKey(std::int32_t parentKey) = 0;
    // Ignores letter case.
    virtual RowSet<ZulCliAuditLogTableRow> GetByName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
