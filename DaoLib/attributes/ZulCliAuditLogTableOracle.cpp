/*
 * Oracle form of the audit-log inserts: each public insert formats both timestamps with
 * FormatOracleTimestampLiteral and takes a new key for the Oracle dialect named after
 * qv_zul_api_audit_log_seq. It then hands these, with the other values, to RunInsert of
 * ZulCliAuditLogTable.
 */
#include "DaoLib/attributes/ZulCliAuditLogTableOracle.h"

#include "DaoLib/core/SqlLiterals.h"

namespace Quorvelant::Dao
{
namespace
{
// The key comes from the sequence; dates without the fraction of the second.
NewKeyValue OracleKeyValue()
{
    return GetNewKeyValue(DatabaseOracle, L"qv_zul_api_audit_log_seq");
}

std::wstring OracleTimestampLiteral(const TIMESTAMP_STRUCT& timestamp)
{
    // No quotes are added here, unlike the other dialects' helpers, so the formatter's result must
    // already be the complete literal that RunInsert requires.
    return FormatOracleTimestampLiteral(timestamp);
}
} // namespace

void ZulCliAuditLogTableOracle::InsertWithParent(std::int32_t parentKey, const std::wstring& name,
                                                 const std::wstring& description, const TIMESTAMP_STRUCT& timeStarted,
                                                 const TIMESTAMP_STRUCT& timeFinished, std::int32_t resultCode,
                                                 const std::wstring& resultMessage, std::int32_t numInserted,
                                                 std::int32_t numUpdated, std::int32_t numDeleted)
{
    // Both times go through the same helper, so start and finish always share one literal form.
    RunInsert(OracleKeyValue(), parentKey, name, description, OracleTimestampLiteral(timeStarted),
              OracleTimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}

void ZulCliAuditLogTableOracle::Insert(const std::wstring& name, const std::wstring& description,
                                       const TIMESTAMP_STRUCT& timeStarted, const TIMESTAMP_STRUCT& timeFinished,
                                       std::int32_t resultCode, const std::wstring& resultMessage,
                                       std::int32_t numInserted, std::int32_t numUpdated, std::int32_t numDeleted)
{
    // Passes std::nullopt as the parent key; otherwise identical to InsertWithParent.
    RunInsert(OracleKeyValue(), std::nullopt, name, description, OracleTimestampLiteral(timeStarted),
              OracleTimestampLiteral(timeFinished), resultCode, resultMessage, numInserted, numUpdated, numDeleted);
}
} // namespace Quorvelant::Dao
