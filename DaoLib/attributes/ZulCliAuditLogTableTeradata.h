/*
 * Teradata variant of the audit-log table: it inherits the queries and the constructor and
 * supplies only the two inserts, which fix the key and timestamp forms before calling RunInsert.
 */
#pragma once

#include "DaoLib/attributes/ZulCliAuditLogTable.h"

namespace Quorvelant::Dao
{
// qv_zul_api_audit_log on a Teradata repository.
class ZulCliAuditLogTableTeradata : public ZulCliAuditLogTable
{
public:
    using ZulCliAuditLogTable::ZulCliAuditLogTable;

    // Writes a row whose zaal_parent_key is parentKey.
    void InsertWithParent(std::int32_t parentKey, const std::wstring& name, const std::wstring& description,
                          const TIMESTAMP_STRUCT& timeStarted, const TIMESTAMP_STRUCT& timeFinished,
                          std::int32_t resultCode, const std::wstring& resultMessage, std::int32_t numInserted,
                          std::int32_t numUpdated, std::int32_t numDeleted) override;
    // Writes a row with no parent key.
    void Insert(const std::wstring& name, const std::wstring& description, const TIMESTAMP_STRUCT& timeStarted,
                const TIMESTAMP_STRUCT& timeFinished, std::int32_t resultCode, const std::wstring& resultMessage,
                std::int32_t numInserted, std::int32_t numUpdated, std::int32_t numDeleted) override;
};
} // namespace Quorvelant::Dao
