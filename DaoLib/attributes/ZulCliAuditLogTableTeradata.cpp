/*
 * Teradata form of the audit-log inserts: each public insert turns both timestamps into quoted
 * literals with three fractional digits and asks GetNewKeyValue for the Teradata dialect's key
 * value under qv_zul_api_audit_log_seq. It then passes these, with the other values, to RunInsert
 * of ZulCliAuditLogTable.
 */
#include "DaoLib/attributes/ZulCliAuditLogTableTeradata.h"

#include "DaoLib/core/SqlLiterals.h"

namespace Quorvelant::Dao
{
namespace
{
// A NULL key that the database replaces; timestamps carry milliseconds.
NewKeyValue TeradataKeyValue()
{
    // Asked for on each call, so no key value is shared between two inserts.
    return GetNewKeyValue(DatabaseTeradata, L"qv_zul_api_audit_log_seq");
}

std::wstring TeradataTimestampLiteral(const TIMESTAMP_STRUCT& timestamp)
{
    // Same literal form as the SQL Server variant; the quotes make the complete literal RunInsert
    // requires.
    return L"'" + FormatTimestampLiteral(timestamp, 3) + L"'";
}
} // namespace

void ZulCliAuditLogTableTeradata::InsertWithParent(std::int32_t parentKey, const std::wstring& name,
                                                   const std::wstring& description, const TIMESTAMP_STRUCT& timeStarted,
                                                   const TIMESTAMP_STRUCT& timeFinished, std::int32_t resultCode,
                                                   const std::wstring& resultMessage, std::int32_t numInserted,
                                                   std::int32_t numUpdated, std::int32_t numDeleted)
{
    RunInsert(TeradataKeyValue(), parentKey, name, description, TeradataTimestampLiteral(timeStarted),
              TeradataTimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}

void ZulCliAuditLogTableTeradata::Insert(const std::wstring& name, const std::wstring& description,
                                         const TIMESTAMP_STRUCT& timeStarted, const TIMESTAMP_STRUCT& timeFinished,
                                         std::int32_t resultCode, const std::wstring& resultMessage,
                                         std::int32_t numInserted, std::int32_t numUpdated, std::int32_t numDeleted)
{
    // The row is written with std::nullopt as its parent key.
    RunInsert(TeradataKeyValue(), std::nullopt, name, description, TeradataTimestampLiteral(timeStarted),
              TeradataTimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}
} // namespace Quorvelant::Dao
