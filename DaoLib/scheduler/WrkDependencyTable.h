/*
 * Declares the concrete task dependency table, with RepositoryTable's helpers kept protected. Its
 * public members are just the constructor and the six overrides of IWrkDependencyTable.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkDependencyTable.h"

namespace Quorvelant::Dao
{
// qv_wrk_dependency, the same on every repository database.
class WrkDependencyTable : public IWrkDependencyTable, protected RepositoryTable
{
public:
    WrkDependencyTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool Insert(std::int32_t jobKey, std::int32_t parentTaskKey, std::int32_t childTaskKey) override;
    RowSet<WrkDependencyTableRow> GetByJobKey(std::int32_t jobKey, int sortOrder) override;
    RowSet<WrkDependencyTableRow> GetByParentTaskKey(std::int32_t parentTaskKey) override;
    RowSet<WrkDependencyTableRow> GetByChildTaskKey(std::int32_t childTaskKey) override;
    void DeleteOrphansByJobKey(std::int32_t jobKey) override;
    void DeleteByJobKeyAndTaskKey(std::int32_t jobKey, std::int32_t taskKey) override;
};
} // namespace Quorvelant::Dao
