#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A normal-table column with its object.
class DataVaultRelationshipJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(oo_obj_key, Long, 1) \
    COLUMN(oo_name, Text, 64)   \
    COLUMN(nc_col_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
