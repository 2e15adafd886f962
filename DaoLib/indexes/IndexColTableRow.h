/*
 * Declares one row of qv_index_col, whose nine members are generated from a single column list.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_index_col: a column of an index.
class IndexColTableRow
{
public:
// Each entry gives name, kind and size; GetColumnBindings in the .cpp repeats the names and sizes
// by hand, so an edit here must be matched there.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(ic_obj_key, Long, 1)         \
    COLUMN(ic_index_key, Long, 1)       \
    COLUMN(ic_column_no, Long, 1)       \
    COLUMN(ic_column, Text, 64)         \
    COLUMN(ic_foreign_table, Text, 64)  \
    COLUMN(ic_foreign_column, Text, 64) \
    COLUMN(ic_column_order, Text, 64)   \
    COLUMN(ic_table, Text, 64)          \
    COLUMN(ic_include_flag, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
