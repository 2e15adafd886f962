#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/ObjProjectTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The projects of objects in qv_obj_project.
class IObjProjectTable
{
public:
    virtual ~IObjProjectTable() = default;
    virtual void Insert(std::int32_t projectKey, const std::wstring& description, bool active) = 0;
    // By key, ascending for direction 0 and descending for any other; by description without a direction.
    virtual RowSet<ObjProjectTableRow> GetAll(std::optional<int> sortDirection) = 0;
    virtual RowSet<ObjProjectTableRow> GetByDescription(const std::wstring& description) = 0;
    // The active projects of no group whose description matches in any case, blanks around it aside.
    virtual RowSet<ObjProjectTableRow> GetActiveUngroupedByDescription(const std::wstring& description) = 0;
    // Writes each project's flag as its row says; every key is read before anything runs.
    virtual void SetActiveByProjectKeys(const std::vector<ObjProjectTableRow>& rows) = 0;
    virtual void DeleteByProjectKeys(const std::vector<ObjProjectTableRow>& rows) = 0;
};
} // namespace Quorvelant::Dao
