/*
 * Declares the qv_wrk_error_log table class behind IWrkErrorLogTable; it inherits
 * RepositoryTable's SQL helpers as protected, so callers reach only the interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkErrorLogTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_error_log, the same on every repository database.
class WrkErrorLogTable : public IWrkErrorLogTable, protected RepositoryTable
{
public:
    WrkErrorLogTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkErrorLogTableRow> GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                              const std::wstring& taskName) override;
};
} // namespace Quorvelant::Dao
