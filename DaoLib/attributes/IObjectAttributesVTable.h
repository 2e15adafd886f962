#pragma once

#include "DaoLib/attributes/ObjectAttributesVTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The version copies of object attribute sets, in qv_object_attributes_v. The attribute type is compared
// exactly by every operation.
class IObjectAttributesVTable
{
public:
    virtual ~IObjectAttributesVTable() = default;
    // Every version of the object's attribute set of that type, in no set order.
    virtual RowSet<ObjectAttributesVTableRow> GetByObjKeyAndType(std::int32_t objKey, const std::wstring& attType) = 0;
    // The JSON of that one version; false when the version has no such row.
    virtual bool UpdateByObjKeyAndType(std::int32_t objKey, std::int32_t versionNo, const std::wstring& attType,
                                       const std::wstring& valuesJson) = 0;
    // Every version of it; false when there was none.
    virtual bool DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& attType) = 0;
};
} // namespace Quorvelant::Dao
