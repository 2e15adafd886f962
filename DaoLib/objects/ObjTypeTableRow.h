/*
 * Declares the sixteen fields of one qv_obj_type row through an X-macro list, from ot_type_key to
 * the three option texts.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_obj_type: an object type.
class ObjTypeTableRow
{
public:
// Each entry is field name, column kind and width, and Long entries carry width 1.
// GetColumnBindings repeats this list in the same order and widths, so keep the two in step.
#define YVD_COLUMNS(COLUMN)               \
    COLUMN(ot_type_key, Long, 1)          \
    COLUMN(ot_short_code, Text, 1)        \
    COLUMN(ot_description, Text, 64)      \
    COLUMN(ot_class, Text, 1)             \
    COLUMN(ot_pre_fix, Text, 12)          \
    COLUMN(ot_post_fix, Text, 12)         \
    COLUMN(ot_tablespace, Text, 64)       \
    COLUMN(ot_index_tablespace, Text, 64) \
    COLUMN(ot_like_obj, Long, 1)          \
    COLUMN(ot_sub_type, Long, 1)          \
    COLUMN(ot_position, Long, 1)          \
    COLUMN(ot_end_user_visible, Text, 1)  \
    COLUMN(ot_flags, Text, 64)            \
    COLUMN(ot_index_options, Text, 4000)  \
    COLUMN(ot_storage_otions, Text, 4000) \
    COLUMN(ot_options, Text, 4000)
    // The list macro is undefined right after use so the same name can serve the next row class.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
