/*
 * Declares the shared part of the qv_wrk_job_dependency table class. Lookups, renames, updates and
 * deletes are written once here. Insert is not defined here: the SQL Server, Teradata, DB2 and
 * Oracle subclasses each define it by calling InsertReadingNewKey with their database type.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkJobDependencyTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_dependency in the portable SQL; each repository database's variant inserts by its database's key
// rule.
class WrkJobDependencyTable : public IWrkJobDependencyTable, protected RepositoryTable
{
public:
    WrkJobDependencyTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkJobDependencyTableRow> GetByParentJobName(const std::wstring& parentJobName) override;
    RowSet<WrkJobDependencyTableRow> GetByChildJobName(const std::wstring& childJobName) override;
    void RenameChildJob(const std::wstring& oldChildJobName, const std::wstring& newChildJobName) override;
    // Matches the row by sequence and parent name together, never by sequence alone, and rewrites
    // the child name and the other fields.
    bool UpdateByParentJobName(const std::wstring& parentJobName, std::int32_t sequence,
                               const std::wstring& childJobName, std::int32_t firstCheckLag, std::int32_t waitInterval,
                               const std::wstring& requireParent) override;
    bool UpdateByChildJobName(const std::wstring& childJobName, std::int32_t sequence,
                              const std::wstring& parentJobName, std::int32_t firstCheckLag, std::int32_t waitInterval,
                              const std::wstring& requireParent) override;
    // Removes all dependencies of the parent, without checking whether the parent is still in
    // qv_wrk_job_ctrl.
    bool DeleteByParentJobName(const std::wstring& parentJobName) override;
    // Removes dependencies of the child only when no job of that name, in any case, remains in
    // qv_wrk_job_ctrl.
    bool DeleteOrphansByChildJobName(const std::wstring& childJobName) override;

protected:
    // Inserts the dependency and reads its new key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(DatabaseType repositoryType, const std::wstring& parentJobName,
                                     const std::wstring& childJobName, std::int32_t firstCheckLag,
                                     std::int32_t waitInterval, const std::wstring& requireParent);
};
} // namespace Quorvelant::Dao
