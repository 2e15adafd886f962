/*
 * Row type for qv_olap_dim_att, filled by OlapDimAttTable's name lookups; its 37 fields, each with
 * a kind and a size, come from the YVD_COLUMNS list.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One attribute of an OLAP dimension, in qv_olap_dim_att.
class OlapDimAttTableRow
{
public:
// YVD_ROW_COLUMNS must declare one member per entry and GetColumnBindings, since the .cpp defines
// that function and takes each member's address. Any change to this list has to be repeated in the
// .cpp binding list.
#define YVD_COLUMNS(COLUMN)                    \
    COLUMN(oda_att_key, Long, 1)               \
    COLUMN(oda_obj_key, Long, 1)               \
    COLUMN(oda_att_name, Text, 64)             \
    COLUMN(oda_as_att_name, Text, 4000)        \
    COLUMN(oda_description, Text, 4000)        \
    COLUMN(oda_hie_display_folder, Text, 4000) \
    COLUMN(oda_hie_enabled_ind, Text, 1)       \
    COLUMN(oda_hie_optimized, Text, 24)        \
    COLUMN(oda_hie_ordered_ind, Text, 1)       \
    COLUMN(oda_hie_visible_ind, Text, 1)       \
    COLUMN(oda_rollup_col_key, Long, 1)        \
    COLUMN(oda_rollup_prop_col_key, Long, 1)   \
    COLUMN(oda_default_member, Text, 4000)     \
    COLUMN(oda_dis_bucket_count, Long, 1)      \
    COLUMN(oda_dis_method, Text, 24)           \
    COLUMN(oda_estimated_count, Long, 1)       \
    COLUMN(oda_grouping, Text, 24)             \
    COLUMN(oda_instance, Text, 24)             \
    COLUMN(oda_aggredatable_ind, Text, 1)      \
    COLUMN(oda_name_column_key, Long, 1)       \
    COLUMN(oda_key_column_key, Long, 1)        \
    COLUMN(oda_names_unique_ind, Text, 1)      \
    COLUMN(oda_with_data, Text, 24)            \
    COLUMN(oda_with_data_caption, Text, 4000)  \
    COLUMN(oda_naming_template, Text, 4000)    \
    COLUMN(oda_order_by, Text, 24)             \
    COLUMN(oda_order_by_att_key, Long, 1)      \
    COLUMN(oda_root_member_if, Text, 64)       \
    COLUMN(oda_skip_level_col_key, Long, 1)    \
    COLUMN(oda_type, Text, 4000)               \
    COLUMN(oda_unary_col_key, Long, 1)         \
    COLUMN(oda_usage, Text, 24)                \
    COLUMN(oda_usage_col_key, Long, 1)         \
    COLUMN(oda_order, Long, 1)                 \
    COLUMN(oda_attributes, Text, 4000)         \
    COLUMN(oda_gen_spec, Text, 4000)           \
    COLUMN(oda_value_column_key, Long, 1)
    // The #undef right after lets every other row header define its own YVD_COLUMNS without a
    // clashing redefinition.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
