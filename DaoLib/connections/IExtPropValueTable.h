#pragma once

#include "DaoLib/connections/ExtPropValueTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <set>
#include <string>

namespace Quorvelant::Dao
{
// The values of extended properties per object, qv_ext_prop_value. Variable names are compared without
// regard to letter case; the changes report nothing. Values are bound as parameters, never written into a
// statement's text, since a masked definition's value is a secret.
class IExtPropValueTable
{
public:
    virtual ~IExtPropValueTable() = default;
    // Values whose definition is gone.
    virtual RowSet<ExtPropValueTableRow> GetOrphansByDefKey() = 0;
    // Values whose object is gone.
    virtual RowSet<ExtPropValueTableRow> GetOrphansByObjKey() = 0;
    virtual RowSet<ExtPropValueTableRow> GetByObjKeyAndVariableName(std::int32_t objKey,
                                                                    const std::wstring& variableName) = 0;
    virtual void Insert(std::int32_t objKey, std::int32_t defKey, const std::wstring& value) = 0;
    // Adds every value of the source object to the target object.
    virtual void CopyValuesToObject(std::int32_t sourceObjKey, std::int32_t targetObjKey) = 0;
    virtual void UpdateByVariableName(std::int32_t objKey, const std::wstring& variableName,
                                      const std::wstring& value) = 0;
    virtual void UpdateByDefKey(std::int32_t objKey, std::int32_t defKey, const std::wstring& value) = 0;
    virtual void DeleteByVariableName(std::int32_t objKey, const std::wstring& variableName) = 0;
    virtual void DeleteByObjKeyAndDefKey(std::int32_t objKey, std::int32_t defKey) = 0;
    virtual void DeleteByObjKey(std::int32_t objKey) = 0;
    // An empty set sends no statement.
    virtual void DeleteByDefKeys(const std::set<std::int32_t>& defKeys) = 0;
};
} // namespace Quorvelant::Dao
