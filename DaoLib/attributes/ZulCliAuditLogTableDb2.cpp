/*
 * Db2 form of the audit-log inserts: both public inserts turn each typed timestamp into a quoted
 * literal with seven fractional digits, fetch a new key for the Db2 dialect from
 * qv_zul_api_audit_log_seq, and pass everything to RunInsert of ZulCliAuditLogTable, which writes
 * the statement.
 */
#include "DaoLib/attributes/ZulCliAuditLogTableDb2.h"

#include "DaoLib/core/SqlLiterals.h"

namespace Quorvelant::Dao
{
namespace
{
// The database assigns the key; timestamps carry seven digits of the second.
NewKeyValue Db2KeyValue()
{
    // A new key value is fetched on every insert call, not cached.
    return GetNewKeyValue(DatabaseDb2, L"qv_zul_api_audit_log_seq");
}

std::wstring Db2TimestampLiteral(const TIMESTAMP_STRUCT& timestamp)
{
    // FormatTimestampLiteral gives the bare text; the quotes are added here because RunInsert
    // expects complete literals.
    return L"'" + FormatTimestampLiteral(timestamp, 7) + L"'";
}
} // namespace

void ZulCliAuditLogTableDb2::InsertWithParent(std::int32_t parentKey, const std::wstring& name,
                                              const std::wstring& description, const TIMESTAMP_STRUCT& timeStarted,
                                              const TIMESTAMP_STRUCT& timeFinished, std::int32_t resultCode,
                                              const std::wstring& resultMessage, std::int32_t numInserted,
                                              std::int32_t numUpdated, std::int32_t numDeleted)
{
    RunInsert(Db2KeyValue(), parentKey, name, description, Db2TimestampLiteral(timeStarted),
              Db2TimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}

void ZulCliAuditLogTableDb2::Insert(const std::wstring& name, const std::wstring& description,
                                    const TIMESTAMP_STRUCT& timeStarted, const TIMESTAMP_STRUCT& timeFinished,
                                    std::int32_t resultCode, const std::wstring& resultMessage,
                                    std::int32_t numInserted, std::int32_t numUpdated, std::int32_t numDeleted)
{
    // Passing std::nullopt in place of a parent key is the only difference from InsertWithParent.
    RunInsert(Db2KeyValue(), std::nullopt, name, description, Db2TimestampLiteral(timeStarted),
              Db2TimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}
} // namespace Quorvelant::Dao
