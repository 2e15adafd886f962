#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A load column sourced from a warehouse column, with the object that bears the source table's name.
class ListLoadTablesLoadingFromDwJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(oo_obj_key, Long, 1)  \
    COLUMN(oo_type_key, Long, 1) \
    COLUMN(oo_name, Text, 64)    \
    COLUMN(lc_col_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
