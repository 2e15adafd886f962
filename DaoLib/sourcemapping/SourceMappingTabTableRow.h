/*
 * Declares the in-memory form of a qv_source_mapping_tab header row through the shared column-list
 * macro: 26 columns, namely the mapping and parent keys, table and short names, description, build
 * and update keys, settings text and sixteen documentation slots.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One header row of qv_source_mapping_tab: a source of a parent object's data and its own table-level settings.
class SourceMappingTabTableRow
{
public:
// Names, types and sizes here must agree with the bindings in the row's .cpp file, where each Text
// size becomes the bound length, 64 for table names and 22 for short names.
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(smt_source_mapping_key, Long, 1) \
    COLUMN(smt_parent_obj_key, Long, 1)     \
    COLUMN(smt_table_name, Text, 64)        \
    COLUMN(smt_short_name, Text, 22)        \
    COLUMN(smt_description, Text, 4000)     \
    COLUMN(smt_build_key, Long, 1)          \
    COLUMN(smt_update_key, Long, 1)         \
    COLUMN(smt_gen_spec, Text, 4000)        \
    COLUMN(smt_where, Text, 12000)          \
    COLUMN(smt_attributes, Text, 4000)      \
    COLUMN(smt_doc_1, Text, 4000)           \
    COLUMN(smt_doc_2, Text, 4000)           \
    COLUMN(smt_doc_3, Text, 4000)           \
    COLUMN(smt_doc_4, Text, 4000)           \
    COLUMN(smt_doc_5, Text, 4000)           \
    COLUMN(smt_doc_6, Text, 4000)           \
    COLUMN(smt_doc_7, Text, 4000)           \
    COLUMN(smt_doc_8, Text, 4000)           \
    COLUMN(smt_doc_9, Text, 4000)           \
    COLUMN(smt_doc_10, Text, 4000)          \
    COLUMN(smt_doc_11, Text, 4000)          \
    COLUMN(smt_doc_12, Text, 4000)          \
    COLUMN(smt_doc_13, Text, 4000)          \
    COLUMN(smt_doc_14, Text, 4000)          \
    COLUMN(smt_doc_15, Text, 4000)          \
    COLUMN(smt_doc_16, Text, 4000)
    // Expands the list into the row's members; the macro is undefined right after, so other row
    // classes can define their own list under the same name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
