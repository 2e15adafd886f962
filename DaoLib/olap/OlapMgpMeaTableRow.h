/*
 * Row type for qv_olap_mgp_mea, returned by OlapMgpMeaTable's name lookup; each measure carries
 * its object, measure-group and measure keys.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One measure of an OLAP measure group, in qv_olap_mgp_mea.
class OlapMgpMeaTableRow
{
public:
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(omm_obj_key, Long, 1)             \
    COLUMN(omm_mgp_key, Long, 1)             \
    COLUMN(omm_mea_key, Long, 1)             \
    COLUMN(omm_name, Text, 4000)             \
    COLUMN(omm_description, Text, 4000)      \
    COLUMN(omm_aggregate_function, Text, 24) \
    COLUMN(omm_data_type, Text, 24)          \
    COLUMN(omm_display_folder, Text, 4000)   \
    COLUMN(omm_display_format, Text, 24)     \
    COLUMN(omm_mea_expression, Text, 4000)   \
    COLUMN(omm_source_binding, Text, 24)     \
    COLUMN(omm_source_table, Text, 64)       \
    COLUMN(omm_source_column, Text, 64)      \
    COLUMN(omm_source_data_type, Text, 24)   \
    COLUMN(omm_source_data_size, Long, 1)    \
    COLUMN(omm_source_null, Text, 24)        \
    COLUMN(omm_source_collation, Text, 4000) \
    COLUMN(omm_source_format, Text, 4000)    \
    COLUMN(omm_source_bad_xml, Text, 24)     \
    COLUMN(omm_source_mime_type, Text, 4000) \
    COLUMN(omm_source_trimming, Text, 24)    \
    COLUMN(omm_visible_ind, Text, 1)         \
    COLUMN(omm_attributes, Text, 4000)       \
    COLUMN(omm_gen_spec, Text, 4000)         \
    COLUMN(omm_order, Long, 1)               \
    COLUMN(omm_doc_1, Text, 4000)            \
    COLUMN(omm_doc_2, Text, 4000)            \
    COLUMN(omm_doc_3, Text, 4000)            \
    COLUMN(omm_doc_4, Text, 4000)            \
    COLUMN(omm_doc_5, Text, 4000)            \
    COLUMN(omm_doc_6, Text, 4000)            \
    COLUMN(omm_doc_7, Text, 4000)            \
    COLUMN(omm_doc_8, Text, 4000)            \
    COLUMN(omm_doc_9, Text, 4000)            \
    COLUMN(omm_doc_10, Text, 4000)           \
    COLUMN(omm_doc_11, Text, 4000)           \
    COLUMN(omm_doc_12, Text, 4000)           \
    COLUMN(omm_doc_13, Text, 4000)           \
    COLUMN(omm_doc_14, Text, 4000)           \
    COLUMN(omm_doc_15, Text, 4000)           \
    COLUMN(omm_doc_16, Text, 4000)
    // The #undef lets the next row header reuse the macro name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
