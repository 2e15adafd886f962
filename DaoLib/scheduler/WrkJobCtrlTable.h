/*
 * Declares the qv_wrk_job_ctrl table class; it implements IWrkJobCtrlTable and keeps
 * RepositoryTable's helpers protected, so only the interface's methods reach callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkJobCtrlTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_ctrl, the same on every repository database.
class WrkJobCtrlTable : public IWrkJobCtrlTable, protected RepositoryTable
{
public:
    WrkJobCtrlTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkJobCtrlTableRow> GetAll() override;
    RowSet<WrkJobCtrlTableRow> GetByName(const std::wstring& name) override;
    // Throws std::runtime_error when several jobs share currentName or another job already has
    // newName, and does nothing when no job has currentName.
    void RenameJob(const std::wstring& currentName, const std::wstring& newName) override;
    void SetUserKeyByName(const std::wstring& name, std::int32_t userKey) override;
    void DeleteByJobKey(std::int32_t jobKey) override;
    std::optional<std::wstring> GetRunPassword(std::int32_t jobKey) override;
};
} // namespace Quorvelant::Dao
