#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/ObjVersionsTableRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The saved versions of repository objects in qv_obj_versions.
class IObjVersionsTable
{
public:
    virtual ~IObjVersionsTable() = default;
    // Created now, retained till midnight of the given day; a day that does not exist throws
    // std::invalid_argument before anything runs.
    virtual void Insert(std::int32_t versionNo, std::int32_t objKey, const std::wstring& objName,
                        std::int32_t objTypeKey, const std::wstring& versionDescription,
                        const std::wstring& versionDetail, int retainYear, int retainMonth, int retainDay,
                        std::int32_t targetKey) = 0;
    virtual RowSet<ObjVersionsTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // The latest versions of the objects of that name (any case) and type.
    virtual RowSet<ObjVersionsTableRow> GetLatestByObjNameAndType(const std::wstring& objName,
                                                                  std::int32_t objTypeKey) = 0;
};
} // namespace Quorvelant::Dao
