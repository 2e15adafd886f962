#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/organisation/ObjGroupTableRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A member of a project: an object {key, object type, name}, a scheduler job {job key, 50, name} or a
// parameter {0, 53, name}.
struct ObjectKeyTypeName
{
    std::int32_t key = 0;
    std::int32_t typeKey = 0;
    std::wstring name;

    friend bool operator==(const ObjectKeyTypeName&, const ObjectKeyTypeName&) = default;
};

// Which members GetMembersByProjectKeyOrGroupKey keeps; bits may be combined.
enum MemberFilter : std::uint8_t
{
    MemberFilterNone = 0,
    // Only members of active projects.
    MemberFilterActiveProjects = 1,
    // No indexes.
    MemberFilterNoIndexes = 2,
    // No dimension views.
    MemberFilterNoDimensionViews = 4,
    // No host scripts and no procedures.
    MemberFilterNoScriptsOrProcedures = 8,
};

// 0 orders ascending, anything else descending.
using SortDirection = int;

// The groups of projects, qv_obj_group.
class IObjGroupTable
{
public:
    virtual ~IObjGroupTable() = default;
    // The caller chooses the key; both documentation indicators start as "Y".
    virtual void Insert(std::int32_t groupKey, const std::wstring& description, bool active,
                        std::int32_t createUserKey) = 0;
    // The tables, views and other data objects of the projects of the group, by name; the description is
    // compared without regard to case.
    virtual std::vector<ObjectKeyTypeName> GetObjectsByGroupDescription(const std::wstring& description) = 0;
    // The members of one project, of the projects of one group, or (both keys 0 or less) of all projects.
    virtual std::vector<ObjectKeyTypeName>
    GetMembersByProjectKeyOrGroupKey(std::int32_t groupKey, std::int32_t projectKey, std::uint8_t filter) = 0;
    // By key in the direction given, by description without one.
    virtual RowSet<ObjGroupTableRow> GetAll(std::optional<SortDirection> direction) = 0;
    virtual RowSet<ObjGroupTableRow> GetByGroupKey(std::int32_t groupKey) = 0;
    virtual RowSet<ObjGroupTableRow> GetByDescription(const std::wstring& description) = 0;
    // Sets og_active of each row's group to "Y" where the row is active and to "N" otherwise.
    virtual void SetActiveByGroupKeys(const std::vector<ObjGroupTableRow>& rows) = 0;
    // False when no group has the key.
    virtual bool UpdateByGroupKey(std::int32_t groupKey, const std::wstring& description, const std::wstring& purpose,
                                  std::int32_t modifyUserKey, bool userDocumentation, bool technicalDocumentation) = 0;
    virtual void DeleteByGroupKeys(const std::vector<ObjGroupTableRow>& rows) = 0;
};
} // namespace Quorvelant::Dao
