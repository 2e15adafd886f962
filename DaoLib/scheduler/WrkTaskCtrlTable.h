#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/scheduler/IWrkTaskCtrlTable.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// qv_wrk_task_ctrl in the portable SQL; each repository database's variant inserts by its database's key
// rule.
class WrkTaskCtrlTable : public IWrkTaskCtrlTable, protected RepositoryTable
{
public:
    WrkTaskCtrlTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<WrkTaskCtrlTableRow> GetByTaskKey(std::int32_t taskKey) override;
    RowSet<WrkTaskCtrlTableRow> GetByJobKey(std::int32_t jobKey, int sortOrder) override;
    RowSet<WrkTaskCtrlTableRow> GetByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType) override;
    RowSet<WrkTaskCtrlTableRow> GetByName(const std::wstring& name) override;
    RowSet<WrkTaskCtrlTableRow> GetByJobKeyAndOrder(std::int32_t jobKey, std::int32_t order) override;
    RowSet<WrkTaskCtrlTableRow> GetByNameJobKeyAndActionType(std::int32_t jobKey, const std::wstring& name,
                                                             std::int32_t actionType) override;
    bool UpdateByTaskKey(std::int32_t taskKey, std::int32_t jobKey, std::int32_t objKey,
                         const TaskValues& values) override;
    bool UpdateByJobKey(std::int32_t jobKey, std::int32_t taskKey, std::int32_t objKey,
                        const TaskValues& values) override;
    bool UpdateByObjKeyAndObjType(std::int32_t objKey, std::int32_t taskKey, std::int32_t jobKey,
                                  const TaskValues& values) override;
    bool UpdateByName(const std::wstring& name, std::int32_t taskKey, std::int32_t jobKey, std::int32_t objKey,
                      const TaskValues& values) override;
    bool DeleteByTaskKey(std::int32_t taskKey) override;
    bool DeleteByJobKey(std::int32_t jobKey) override;
    bool DeleteByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType) override;
    void DeleteByObjNameAndType(const std::wstring& objName, wchar_t taskType) override;
    bool DeleteByName(const std::wstring& name) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    // Inserts the task and reads its new task key back, by the key rule of the repository's database.
    std::int32_t InsertReadingNewKey(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values);

private:
    RowSet<WrkTaskCtrlTableRow> Select(StatementText& sql);
    StatementText StartSelect() const;
    // "    column = value" for columns wtc_name (or, without the name, wtc_type) to wtc_action_ind, separated
    // by ", "; first: no assignment comes before them.
    void WriteAssignments(StatementText& sql, const TaskValues& values, bool withName, bool first) const;
};
} // namespace Quorvelant::Dao
