/*
 * Declares the concrete audit log table. It implements the single query of IWrkAuditLogTable and
 * inherits RepositoryTable protectedly, which keeps the statement helpers out of its public
 * interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkAuditLogTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_audit_log, the same on every repository database.
class WrkAuditLogTable : public IWrkAuditLogTable, protected RepositoryTable
{
public:
    WrkAuditLogTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkAuditLogTableRow> GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                              const std::wstring& taskName) override;
};
} // namespace Quorvelant::Dao
