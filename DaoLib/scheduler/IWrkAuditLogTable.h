#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkAuditLogTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The scheduler's audit entries of job runs in qv_wrk_audit_log.
class IWrkAuditLogTable
{
public:
    virtual ~IWrkAuditLogTable() = default;
    // The entries of one run sequence number for one job and task, names ignoring letter case.
    virtual RowSet<WrkAuditLogTableRow> GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                                      const std::wstring& taskName) = 0;
};
} // namespace Quorvelant::Dao
