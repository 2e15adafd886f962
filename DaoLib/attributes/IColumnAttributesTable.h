#pragma once

#include "DaoLib/attributes/ColumnAttributesTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The attribute sets of columns, in qv_column_attributes. The attribute type is compared without regard to
// letter case by every operation; updates and deletes answer false when no row matched.
class IColumnAttributesTable
{
public:
    virtual ~IColumnAttributesTable() = default;
    // In object key order.
    virtual RowSet<ColumnAttributesTableRow> GetAll() = 0;
    virtual std::optional<ColumnAttributesTableRow>
    GetByObjKeyColKeyAndType(const std::int32_t& objKey, const std::int32_t& colKey, const std::wstring& attType) = 0;
    virtual void Insert(const std::int32_t& objKey, const std::int32_t& colKey, const std::wstring& attType,
                        const std::wstring& valuesJson) = 0;
    virtual bool UpdateByObjKeyColKeyAndType(std::int32_t objKey, std::int32_t colKey, const std::wstring& attType,
                                             const std::wstring& valuesJson) = 0;
    virtual bool DeleteByObjKeyColKeyAndType(std::int32_t objKey, std::int32_t colKey, const std::wstring& attType) = 0;
};
} // namespace Quorvelant::Dao
