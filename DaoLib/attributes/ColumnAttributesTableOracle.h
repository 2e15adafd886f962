#pragma once

#include "DaoLib/attributes/ColumnAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_column_attributes on an Oracle repository; its statements are ColumnAttributesTable's.
class ColumnAttributesTableOracle : public ColumnAttributesTable
{
public:
    using ColumnAttributesTable::ColumnAttributesTable;
};
} // namespace Quorvelant::Dao
