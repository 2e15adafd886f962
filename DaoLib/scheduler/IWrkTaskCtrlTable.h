#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scheduler/WrkTaskCtrlTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The tasks of the scheduler's jobs in qv_wrk_task_ctrl.
class IWrkTaskCtrlTable
{
public:
    // The values of a task, columns wtc_name to wtc_action_ind; an absent time is stored as NULL.
    struct TaskValues
    {
        std::wstring name;
        std::wstring type;
        std::int32_t sequence = 0;
        std::int32_t objType = 0;
        std::int32_t actionType = 0;
        std::int32_t order = 0;
        std::int32_t orderA = 0;
        std::int32_t orderB = 0;
        std::int32_t orderC = 0;
        std::wstring runStatus;
        std::wstring auditStatus;
        std::optional<TIMESTAMP_STRUCT> started;
        std::optional<TIMESTAMP_STRUCT> completed;
        std::int32_t avgElapsed = 0;
        std::int32_t avgCount = 0;
        std::int32_t taskFatal = 0;
        std::int32_t taskError = 0;
        std::int32_t taskWarning = 0;
        std::int32_t taskInfo = 0;
        std::int32_t taskOkay = 0;
        std::int32_t chkpNumber = 0;
        std::int32_t abortLevel = 0;
        std::wstring actionInd;
    };

    virtual ~IWrkTaskCtrlTable() = default;
    // Stores a new task of the job on the object; returns the task key the repository gave it, -1 when the
    // database gives none back.
    virtual std::int32_t Insert(std::int32_t jobKey, std::int32_t objKey, const TaskValues& values) = 0;
    virtual RowSet<WrkTaskCtrlTableRow> GetByTaskKey(std::int32_t taskKey) = 0;
    // By task order: ascending for sortOrder 0, descending for any other value.
    virtual RowSet<WrkTaskCtrlTableRow> GetByJobKey(std::int32_t jobKey, int sortOrder) = 0;
    virtual RowSet<WrkTaskCtrlTableRow> GetByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType) = 0;
    // Ignores letter case.
    virtual RowSet<WrkTaskCtrlTableRow> GetByName(const std::wstring& name) = 0;
    virtual RowSet<WrkTaskCtrlTableRow> GetByJobKeyAndOrder(std::int32_t jobKey, std::int32_t order) = 0;
    virtual RowSet<WrkTaskCtrlTableRow> GetByNameJobKeyAndActionType(std::int32_t jobKey, const std::wstring& name,
                                                                     std::int32_t actionType) = 0;
    // Each update changes the one task of taskKey and jobKey, and only while it also has the key, object or
    // name asked by; false when the database reports that no task matched. No update changes wtc_obj_key,
    // so objKey is not written; UpdateByName keeps the name, so values.name is not written either.
    virtual bool UpdateByTaskKey(std::int32_t taskKey, std::int32_t jobKey, std::int32_t objKey,
                                 const TaskValues& values) = 0;
    virtual bool UpdateByJobKey(std::int32_t jobKey, std::int32_t taskKey, std::int32_t objKey,
                                const TaskValues& values) = 0;
    // values.objType is both written and matched.
    virtual bool UpdateByObjKeyAndObjType(std::int32_t objKey, std::int32_t taskKey, std::int32_t jobKey,
                                          const TaskValues& values) = 0;
    virtual bool UpdateByName(const std::wstring& name, std::int32_t taskKey, std::int32_t jobKey, std::int32_t objKey,
                              const TaskValues& values) = 0;
    virtual bool DeleteByTaskKey(std::int32_t taskKey) = 0;
    virtual bool DeleteByJobKey(std::int32_t jobKey) = 0;
    virtual bool DeleteByObjKeyAndObjType(std::int32_t objKey, std::int32_t objType) = 0;
    // The tasks of every job on the object of that name whose type is taskType, both ignoring letter case.
    virtual void DeleteByObjNameAndType(const std::wstring& objName, wchar_t taskType) = 0;
    virtual bool DeleteByName(const std::wstring& name) = 0;
};
} // namespace Quorvelant::Dao
