#pragma once

#include "DaoLib/attributes/ColumnAttributesTable.h"

namespace Quorvelant::Dao
{
// qv_column_attributes on a Teradata repository; its statements are ColumnAttributesTable's.
class ColumnAttributesTableTeradata : public ColumnAttributesTable
{
public:
    using ColumnAttributesTable::ColumnAttributesTable;
};
} // namespace Quorvelant::Dao
