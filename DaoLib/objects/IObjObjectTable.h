#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/objects/ObjObjectTableRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The object catalogue, qv_obj_object. Names are compared without regard to letter case. The operations
// that return bool return false when no row matched.
class IObjObjectTable
{
public:
    virtual ~IObjObjectTable() = default;
    // The new object's key, read back by the insert itself; -1 when the database gives none.
    virtual std::int32_t Insert(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                                std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                std::int32_t targetKey) = 0;
    virtual RowSet<ObjObjectTableRow> GetAll() = 0;
    virtual RowSet<ObjObjectTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<ObjObjectTableRow> GetByName(const std::wstring& name) = 0;
    virtual RowSet<ObjObjectTableRow> GetByTypeKey(std::int32_t typeKey) = 0;
    // An empty list finds nothing and sends no statement.
    virtual RowSet<ObjObjectTableRow> GetByTypeKeys(const std::vector<std::int32_t>& typeKeys) = 0;
    virtual RowSet<ObjObjectTableRow> GetByGroupKey(std::int32_t groupKey) = 0;
    virtual RowSet<ObjObjectTableRow> GetByProjectKey(std::int32_t projectKey) = 0;
    virtual RowSet<ObjObjectTableRow> GetByTargetKey(std::int32_t targetKey) = 0;
    // Objects of the listed kinds whose name holds the text; % and _ in it match only themselves.
    virtual RowSet<ObjObjectTableRow> GetByNameLike(const std::wstring& text) = 0;
    virtual RowSet<ObjObjectTableRow> GetByTypeKeysOrderedByName(const std::vector<std::int32_t>& typeKeys) = 0;
    // The objects on the named target of the named connection; 0 when there is no such target.
    virtual std::int32_t CountOnTarget(const std::wstring& connectionName, const std::wstring& targetName) = 0;
    virtual std::int32_t CountConnections() = 0;
    virtual bool UpdateByObjKey(std::int32_t objKey, const std::wstring& name, std::int32_t typeKey,
                                std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                                const std::wstring& active, std::int32_t targetKey) = 0;
    virtual bool UpdateByName(const std::wstring& name, std::int32_t typeKey, std::int32_t groupKey,
                              std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                              std::int32_t targetKey) = 0;
    // The four updates below address the one object that has the key: when several have it they throw
    // std::runtime_error and change nothing.
    virtual bool UpdateByTypeKey(std::int32_t typeKey, const std::wstring& name, std::int32_t groupKey,
                                 std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                 std::int32_t targetKey) = 0;
    virtual bool UpdateByGroupKey(std::int32_t groupKey, const std::wstring& name, std::int32_t typeKey,
                                  std::int32_t projectKey, const std::wstring& schema, const std::wstring& active,
                                  std::int32_t targetKey) = 0;
    virtual bool UpdateByProjectKey(std::int32_t projectKey, const std::wstring& name, std::int32_t typeKey,
                                    std::int32_t groupKey, const std::wstring& schema, const std::wstring& active,
                                    std::int32_t targetKey) = 0;
    virtual bool UpdateByTargetKey(std::int32_t targetKey, const std::wstring& name, std::int32_t typeKey,
                                   std::int32_t groupKey, std::int32_t projectKey, const std::wstring& schema,
                                   const std::wstring& active) = 0;
    virtual bool RenameByObjKey(std::int32_t objKey, const std::wstring& newName) = 0;
    // active is written as Y or N.
    virtual bool UpdateByObjKeyWithActiveFlag(std::int32_t objKey, const std::wstring& name, std::int32_t typeKey,
                                              std::int32_t groupKey, std::int32_t projectKey,
                                              const std::wstring& schema, bool active, std::int32_t targetKey) = 0;
    virtual void UpdateTargetKeyByObjKey(std::int32_t objKey, std::int32_t targetKey) = 0;
    virtual void RenameByName(const std::wstring& oldName, const std::wstring& newName) = 0;
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByName(const std::wstring& name) = 0;
    virtual bool DeleteByTypeKey(std::int32_t typeKey) = 0;
    virtual bool DeleteByGroupKey(std::int32_t groupKey) = 0;
    virtual bool DeleteByProjectKey(std::int32_t projectKey) = 0;
    virtual bool DeleteByTargetKey(std::int32_t targetKey) = 0;
    // Objects on the connection's targets get target 0.
    virtual void DetachFromConnectionTargets(std::int32_t connectKey) = 0;
};
} // namespace Quorvelant::Dao
