/*
 * Declares the row type of qv_source_mapping_att from one column list, which YVD_ROW_COLUMNS
 * expands into the row's members.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_source_mapping_att: the build attributes of a mapping and its update and custom templates.
class SourceMappingAttTableRow
{
public:
// Each entry gives a column's name, kind and size; names and sizes must agree with the bindings in
// SourceMappingAttTableRow.cpp, entry for entry.
#define YVD_COLUMNS(COLUMN)                   \
    COLUMN(sma_source_mapping_key, Long, 1)   \
    COLUMN(sma_gen_spec_extend_1, Text, 4000) \
    COLUMN(sma_gen_spec_extend_2, Text, 4000) \
    COLUMN(sma_where_extend_1, Text, 4000)    \
    COLUMN(sma_where_extend_2, Text, 4000)    \
    COLUMN(sma_build_parameter, Text, 4000)   \
    COLUMN(sma_autoadd_1, Text, 4000)         \
    COLUMN(sma_autoadd_2, Text, 4000)         \
    COLUMN(sma_autoadd_3, Text, 4000)         \
    COLUMN(sma_autoadd_4, Text, 4000)         \
    COLUMN(sma_autoadd_5, Text, 4000)         \
    COLUMN(sma_autoadd_proc, Text, 4000)      \
    COLUMN(sma_update_template_key, Long, 1)  \
    COLUMN(sma_custom_template_key, Long, 1)
    // The list macro is undefined right after, so the version row's header can define its own list
    // under the same name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
