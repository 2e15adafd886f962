#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkJobDependencyTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_dependency in the portable SQL; each repository database's variant writes the insert that gives
// the new key back.
class WrkJobDependencyTable : public IWrkJobDependencyTable, protected RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator.
    WrkJobDependencyTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkJobDependencyTableRow> GetByParentJobName(const std::wstring& parentJobName) override;
    RowSet<WrkJobDependencyTableRow> GetByChildJobName(const std::wstring& childJobName) override;
    void RenameChildJob(const std::wstring& oldChildJobName, const std::wstring& newChildJobName) override;
    bool UpdateByParentJobName(const std::wstring& parentJobName, std::int32_t sequence,
                               const std::wstring& childJobName, std::int32_t firstCheckLag, std::int32_t waitInterval,
                               const std::wstring& requireParent) override;
    bool UpdateByChildJobName(const std::wstring& childJobName, std::int32_t sequence,
                              const std::wstring& parentJobName, std::int32_t firstCheckLag, std::int32_t waitInterval,
                              const std::wstring& requireParent) override;
    bool DeleteByParentJobName(const std::wstring& parentJobName) override;
    bool DeleteOrphansByChildJobName(const std::wstring& childJobName) override;

protected:
    // "INSERT INTO qv_wrk_job_dependency (" + [wjd_sequence, ] + the other columns + ")" + between
    // + " VALUES (" + [newKey, ] + their values + ")"; newKey null leaves the key to the database's identity.
    void WriteInsert(StatementText& sql, const wchar_t* newKey, const wchar_t* between,
                     const std::wstring& parentJobName, const std::wstring& childJobName, std::int32_t firstCheckLag,
                     std::int32_t waitInterval, const std::wstring& requireParent) const;
};
} // namespace Quorvelant::Dao
