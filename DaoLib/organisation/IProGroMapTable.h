#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/ProGroMapTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// Which projects belong to which groups, in qv_pro_gro_map.
class IProGroMapTable
{
public:
    virtual ~IProGroMapTable() = default;
    virtual void Insert(std::int32_t groupKey, std::int32_t projectKey) = 0;
    virtual RowSet<ProGroMapTableRow> GetAll() = 0;
    virtual RowSet<ProGroMapTableRow> GetByGroupKeyAndProjectKey(std::int32_t groupKey, std::int32_t projectKey) = 0;
    // Descriptions are compared without regard to case.
    virtual RowSet<ProGroMapTableRow> GetByGroupKeyAndProjectDescription(std::int32_t groupKey,
                                                                         const std::wstring& projectDescription) = 0;
    virtual RowSet<ProGroMapTableRow> GetByGroupAndProjectDescriptions(const std::wstring& groupDescription,
                                                                       const std::wstring& projectDescription) = 0;
    // A row {group, project} removes that pair, {group, 0} every tie of the group, {0, project} every tie of
    // the project; all in one statement. A NULL key throws before anything runs.
    virtual void DeleteByProjectOrGroupKeys(const std::vector<ProGroMapTableRow>& rows) = 0;
};
} // namespace Quorvelant::Dao
