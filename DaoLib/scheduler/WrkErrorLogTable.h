#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkErrorLogTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_error_log, the same on every repository database.
class WrkErrorLogTable : public IWrkErrorLogTable, protected RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator.
    WrkErrorLogTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkErrorLogTableRow> GetBySequence(std::int32_t sequence, const std::wstring& jobName,
                                              const std::wstring& taskName) override;
};
} // namespace Quorvelant::Dao
