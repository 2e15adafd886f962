#pragma once

#include "DaoLib/attributes/ColumnAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_column_attributes on a SQL Server repository; its statements are ColumnAttributesTable's.
class ColumnAttributesTableSqlServer : public ColumnAttributesTable
{
public:
    using ColumnAttributesTable::ColumnAttributesTable;
};
} // namespace Quorvelant::Dao
