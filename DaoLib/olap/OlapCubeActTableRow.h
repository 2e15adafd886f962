/*
 * Describes one qv_olap_cube_act row as a macro list handed to YVD_ROW_COLUMNS.
 * OlapCubeActTableRow.cpp binds the same columns in the same order. OlapCubeActTable selects them
 * when it looks actions up by object and action name.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One action of an OLAP cube, in qv_olap_cube_act.
class OlapCubeActTableRow
{
public:
// Each entry is a name, a type and a length. oca_obj_key, oca_mgp_key, oca_act_key and the four
// oca_target_*_key columns are Long with length 1. oca_name is Text of 4000, which matches the
// varchar(4000) cast the lookup applies before UPPER.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(oca_obj_key, Long, 1)           \
    COLUMN(oca_mgp_key, Long, 1)           \
    COLUMN(oca_act_key, Long, 1)           \
    COLUMN(oca_name, Text, 4000)           \
    COLUMN(oca_description, Text, 4000)    \
    COLUMN(oca_type_ind, Text, 1)          \
    COLUMN(oca_target_type, Text, 24)      \
    COLUMN(oca_target_object, Text, 4000)  \
    COLUMN(oca_target_dim_key, Long, 1)    \
    COLUMN(oca_target_hie_key, Long, 1)    \
    COLUMN(oca_target_level_key, Long, 1)  \
    COLUMN(oca_target_att_key, Long, 1)    \
    COLUMN(oca_condition, Text, 4000)      \
    COLUMN(oca_act_type, Text, 24)         \
    COLUMN(oca_act_expression, Text, 4000) \
    COLUMN(oca_invokation, Text, 24)       \
    COLUMN(oca_application, Text, 4000)    \
    COLUMN(oca_caption, Text, 4000)        \
    COLUMN(oca_caption_mdx_ind, Text, 1)   \
    COLUMN(oca_default_ind, Text, 1)       \
    COLUMN(oca_max_rows, Long, 1)          \
    COLUMN(oca_server_name, Text, 4000)    \
    COLUMN(oca_report_path, Text, 4000)    \
    COLUMN(oca_report_format, Text, 24)    \
    COLUMN(oca_attributes, Text, 4000)     \
    COLUMN(oca_gen_spec, Text, 4000)       \
    COLUMN(oca_order, Long, 1)             \
    COLUMN(oca_doc_1, Text, 4000)          \
    COLUMN(oca_doc_2, Text, 4000)          \
    COLUMN(oca_doc_3, Text, 4000)          \
    COLUMN(oca_doc_4, Text, 4000)          \
    COLUMN(oca_doc_5, Text, 4000)          \
    COLUMN(oca_doc_6, Text, 4000)          \
    COLUMN(oca_doc_7, Text, 4000)          \
    COLUMN(oca_doc_8, Text, 4000)          \
    COLUMN(oca_doc_9, Text, 4000)          \
    COLUMN(oca_doc_10, Text, 4000)         \
    COLUMN(oca_doc_11, Text, 4000)         \
    COLUMN(oca_doc_12, Text, 4000)         \
    COLUMN(oca_doc_13, Text, 4000)         \
    COLUMN(oca_doc_14, Text, 4000)         \
    COLUMN(oca_doc_15, Text, 4000)         \
    COLUMN(oca_doc_16, Text, 4000)
    // The undef below frees the list's name so that each row header can define its own.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
