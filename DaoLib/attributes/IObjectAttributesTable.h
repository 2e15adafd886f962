#pragma once

#include "DaoLib/attributes/ObjectAttributesTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The attribute sets of objects, in qv_object_attributes. The attribute type is compared without regard to
// letter case by every operation; updates and deletes answer false when no row matched.
class IObjectAttributesTable
{
public:
    virtual ~IObjectAttributesTable() = default;
    // In object key order.
    virtual RowSet<ObjectAttributesTableRow> GetAll() = 0;
    virtual std::optional<ObjectAttributesTableRow> GetByObjKeyAndType(const std::int32_t& objKey,
                                                                       const std::wstring& attType) = 0;
    virtual void Insert(const std::int32_t& objKey, const std::wstring& attType, const std::wstring& valuesJson) = 0;
    virtual bool UpdateByObjKeyAndType(std::int32_t objKey, const std::wstring& attType,
                                       const std::wstring& valuesJson) = 0;
    virtual bool DeleteByObjKeyAndType(std::int32_t objKey, const std::wstring& attType) = 0;
};
} // namespace Quorvelant::Dao
