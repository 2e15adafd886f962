#pragma once

#include "DaoLib/attributes/ColumnAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_column_attributes on a DB2 repository; its statements are ColumnAttributesTable's.
class ColumnAttributesTableDb2 : public ColumnAttributesTable
{
public:
    using ColumnAttributesTable::ColumnAttributesTable;
};
} // namespace Quorvelant::Dao
