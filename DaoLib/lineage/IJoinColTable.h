#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/JoinColTableRow.h"
#include "DaoLib/lineage/JoinColTableSourceRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The columns of join tables in qv_join_col. A column without transformation has an empty or NULL
// transformation code; it aggregates when its sum, count or group flag is "Y".
class IJoinColTable
{
public:
    virtual ~IJoinColTable() = default;
    virtual bool HasAnyNonTransformationAggregateColumnsByObjKey(std::int32_t objKey) = 0;
    virtual bool HasAnyNonTransformationNonAggregateColumnsByObjKey(std::int32_t objKey) = 0;
    // In column order.
    virtual RowSet<JoinColTableRow> GetByObjKey(std::int32_t objKey) = 0;
    // The columns with an order-by position, in column order.
    virtual RowSet<JoinColTableRow> GetOrderByColumns(std::int32_t objKey) = 0;
    virtual RowSet<JoinColTableRow> GetByColKey(std::int32_t colKey) = 0;
    // Ignores letter case.
    virtual RowSet<JoinColTableRow> GetByColName(const std::wstring& colName) = 0;
    // The distinct source tables of the join table's columns.
    virtual RowSet<JoinColTableSourceRow> GetSourceTables(std::int32_t objKey) = 0;
    // Sets the group flag of every column without transformation that does not aggregate.
    virtual void SetGroupFlagOnPlainColumns(std::int32_t objKey) = 0;
};
} // namespace Quorvelant::Dao
