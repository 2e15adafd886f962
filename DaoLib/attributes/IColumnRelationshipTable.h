#pragma once

#include "DaoLib/attributes/ColumnRelationshipTableRow.h"
#include "DaoLib/core/RowSet.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// Relationships between the columns of one object, in qv_column_relationship. The updates and deletes
// answer false when no row matched.
class IColumnRelationshipTable
{
public:
    virtual ~IColumnRelationshipTable() = default;
    virtual void Insert(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType, std::int32_t order,
                        std::int32_t relColKey) = 0;
    virtual RowSet<ColumnRelationshipTableRow> GetByObjKey(std::int32_t objKey) = 0;
    virtual RowSet<ColumnRelationshipTableRow> GetByColKey(std::int32_t colKey) = 0;
    virtual RowSet<ColumnRelationshipTableRow> GetByRelColKey(std::int32_t relColKey) = 0;
    // In cr_order.
    virtual RowSet<ColumnRelationshipTableRow> GetByObjKeyColKeyAndRelType(std::int32_t objKey, std::int32_t colKey,
                                                                           const std::wstring& relType) = 0;
    virtual bool UpdateByObjKey(std::int32_t objKey, std::int32_t colKey, const std::wstring& relType,
                                std::int32_t order, std::int32_t relColKey) = 0;
    // Only the rows of that column of that object: column keys of different column tables coincide.
    virtual bool UpdateByColKey(std::int32_t colKey, std::int32_t objKey, const std::wstring& relType,
                                std::int32_t order, std::int32_t relColKey) = 0;
    // The object key is not written: no operation changes cr_obj_key.
    virtual bool UpdateByRelColKey(std::int32_t relColKey, std::int32_t objKey, std::int32_t colKey,
                                   const std::wstring& relType, std::int32_t order) = 0;
    virtual bool DeleteByObjKey(std::int32_t objKey) = 0;
    virtual bool DeleteByObjKeyAndColKey(std::int32_t objKey, std::int32_t colKey) = 0;
    virtual bool DeleteByRelColKey(std::int32_t relColKey) = 0;
};
} // namespace Quorvelant::Dao
