/*
 * Declares the SQL Server subclass of WrkJobDependencyTable; it reuses the base constructor and
 * adds only Insert, which passes DatabaseSqlServer on.
 */
#pragma once

#include "DaoLib/scheduler/WrkJobDependencyTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_job_dependency on a SQL Server repository.
class WrkJobDependencyTableSqlServer : public WrkJobDependencyTable
{
public:
    using WrkJobDependencyTable::WrkJobDependencyTable;

    std::int32_t Insert(const std::wstring& parentJobName, const std::wstring& childJobName, std::int32_t firstCheckLag,
                        std::int32_t waitInterval, const std::wstring& requireParent) override;
};
} // namespace Quorvelant::Dao
