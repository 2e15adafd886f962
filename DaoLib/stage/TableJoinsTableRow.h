#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_table_joins: one pair of joined columns of a parent and a child object.
class TableJoinsTableRow
{
public:
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(tj_join_key, Long, 1)        \
    COLUMN(tj_parent_obj_key, Long, 1)  \
    COLUMN(tj_parent_obj_type, Long, 1) \
    COLUMN(tj_parent_col_key, Long, 1)  \
    COLUMN(tj_child_obj_key, Long, 1)   \
    COLUMN(tj_child_obj_type, Long, 1)  \
    COLUMN(tj_child_col_key, Long, 1)   \
    COLUMN(tj_join_type, Long, 1)       \
    COLUMN(tj_part, Long, 1)            \
    COLUMN(tj_max_part, Long, 1)        \
    COLUMN(tj_priority, Long, 1)        \
    COLUMN(tj_parent_table, Text, 64)   \
    COLUMN(tj_parent_column, Text, 64)  \
    COLUMN(tj_child_table, Text, 64)    \
    COLUMN(tj_child_column, Text, 64)   \
    COLUMN(tj_options, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
