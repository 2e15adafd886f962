/*
 * Declares a qv_meta_db_functions row as one X-macro list of name, value kind and length, expanded
 * once by YVD_ROW_COLUMNS.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_db_functions: a database function of a function set.
class MetaDbFunctionsTableRow
{
public:
// The names, kinds and lengths here must agree with GetColumnBindings, which repeats them by hand.
// mdf_updated is the only Timestamp column.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(mdf_func_key, Long, 1)       \
    COLUMN(mdf_name, Text, 128)         \
    COLUMN(mdf_set_name, Text, 128)     \
    COLUMN(mdf_db_name, Text, 64)       \
    COLUMN(mdf_group, Text, 128)        \
    COLUMN(mdf_group_order, Long, 1)    \
    COLUMN(mdf_func_order, Long, 1)     \
    COLUMN(mdf_description, Text, 1024) \
    COLUMN(mdf_syntax, Text, 256)       \
    COLUMN(mdf_model, Text, 4000)       \
    COLUMN(mdf_def_col_start, Long, 1)  \
    COLUMN(mdf_def_col_end, Long, 1)    \
    COLUMN(mdf_updated, Timestamp, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
