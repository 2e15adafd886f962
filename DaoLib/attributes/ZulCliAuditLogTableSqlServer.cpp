/*
 * SQL Server form of the audit-log inserts: each public insert writes both timestamps as quoted
 * literals with three fractional digits and takes a new key for the SQL Server dialect named after
 * qv_zul_api_audit_log_seq. It then passes these, with the remaining values, to RunInsert of
 * ZulCliAuditLogTable.
 */
#include "DaoLib/attributes/ZulCliAuditLogTableSqlServer.h"

#include "DaoLib/core/SqlLiterals.h"

namespace Quorvelant::Dao
{
namespace
{
// The database assigns the key; timestamps carry milliseconds.
NewKeyValue SqlServerKeyValue()
{
    // Called once per insert, so each row gets its own key value.
    return GetNewKeyValue(DatabaseSqlServer, L"qv_zul_api_audit_log_seq");
}

std::wstring SqlServerTimestampLiteral(const TIMESTAMP_STRUCT& timestamp)
{
    // The quotes wrap the formatter's bare text to give RunInsert the complete literal it
    // requires.
    return L"'" + FormatTimestampLiteral(timestamp, 3) + L"'";
}
} // namespace

void ZulCliAuditLogTableSqlServer::InsertWithParent(std::int32_t parentKey, const std::wstring& name,
                                                    const std::wstring& description,
                                                    const TIMESTAMP_STRUCT& timeStarted,
                                                    const TIMESTAMP_STRUCT& timeFinished, std::int32_t resultCode,
                                                    const std::wstring& resultMessage, std::int32_t numInserted,
                                                    std::int32_t numUpdated, std::int32_t numDeleted)
{
    RunInsert(SqlServerKeyValue(), parentKey, name, description, SqlServerTimestampLiteral(timeStarted),
              SqlServerTimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}

void ZulCliAuditLogTableSqlServer::Insert(const std::wstring& name, const std::wstring& description,
                                          const TIMESTAMP_STRUCT& timeStarted, const TIMESTAMP_STRUCT& timeFinished,
                                          std::int32_t resultCode, const std::wstring& resultMessage,
                                          std::int32_t numInserted, std::int32_t numUpdated, std::int32_t numDeleted)
{
    // std::nullopt gives a row without a parent key; the rest matches InsertWithParent.
    RunInsert(SqlServerKeyValue(), std::nullopt, name, description, SqlServerTimestampLiteral(timeStarted),
              SqlServerTimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}
} // namespace Quorvelant::Dao
