#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/ObjProMapTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// One object of a project, as GetObjectsOfProject lists it.
struct ObjectSummary
{
    std::int32_t objKey = 0;
    std::int32_t typeKey = 0;
    // Empty when the object has no name.
    std::wstring name;
};

// The project assignments of objects, jobs and parameters, qv_obj_pro_map. Parameter names and project
// descriptions are compared without regard to letter case.
class IObjProMapTable
{
public:
    virtual ~IObjProMapTable() = default;
    // At least one of the three must be given: std::runtime_error otherwise, before anything is sent.
    virtual void Insert(std::int32_t projectKey, const std::optional<std::int32_t>& objKey,
                        const std::optional<std::int32_t>& jobKey,
                        const std::optional<std::wstring>& parameterName) = 0;
    virtual RowSet<ObjProMapTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<ObjProMapTableRow> GetByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey) = 0;
    virtual RowSet<ObjProMapTableRow> GetByProjectAndJobKey(std::int32_t projectKey, std::int32_t jobKey) = 0;
    virtual RowSet<ObjProMapTableRow> GetByProjectAndParameterName(std::int32_t projectKey,
                                                                   const std::wstring& parameterName) = 0;
    virtual std::int32_t CountByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey) = 0;
    // The tables, views, procedures and the like of the project, by name.
    virtual std::vector<ObjectSummary> GetObjectsOfProject(const std::wstring& projectDescription) = 0;
    virtual void DeleteByObjKey(std::int32_t objKey) = 0;
    virtual void DeleteByJobKey(std::int32_t jobKey) = 0;
    virtual void DeleteByParameterName(const std::wstring& parameterName) = 0;
    virtual void DeleteByProjectAndObjKey(std::int32_t projectKey, std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
