#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One column name of a table as the database's own catalogue lists it.
class SysColumnsTableRow
{
public:
    // Bound by position; each catalogue query writes its own select list.
#define YVD_COLUMNS(COLUMN) COLUMN(ColumnName, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
