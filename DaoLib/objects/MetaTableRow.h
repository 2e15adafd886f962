/*
 * Declares the qv_meta row by listing its 22 columns once, as name, kind and width, and expanding
 * that list through YVD_ROW_COLUMNS; the binding list in the source file repeats it entry for
 * entry.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The header row of the repository, qv_meta.
class MetaTableRow
{
public:
// Twenty columns are Text and two, meta_icon_set and meta_wizard_set_key, are Long; the Long
// widths are written as 1.
#define YVD_COLUMNS(COLUMN)                      \
    COLUMN(meta_name, Text, 64)                  \
    COLUMN(meta_type_code, Text, 1)              \
    COLUMN(meta_type_desc, Text, 40)             \
    COLUMN(meta_tables, Text, 64)                \
    COLUMN(meta_database, Text, 1024)            \
    COLUMN(meta_dss_schema, Text, 1024)          \
    COLUMN(meta_satellite_ind, Text, 1)          \
    COLUMN(meta_parent_schema, Text, 64)         \
    COLUMN(meta_version_table_delete, Text, 1)   \
    COLUMN(meta_version_table_create, Text, 1)   \
    COLUMN(meta_version_script_delete, Text, 1)  \
    COLUMN(meta_version_script_save, Text, 1)    \
    COLUMN(meta_version_proc_delete, Text, 1)    \
    COLUMN(meta_version_proc_compile, Text, 1)   \
    COLUMN(meta_version_connect_delete, Text, 1) \
    COLUMN(meta_version_connect_save, Text, 1)   \
    COLUMN(meta_version_template_save, Text, 1)  \
    COLUMN(meta_version_index_delete, Text, 1)   \
    COLUMN(meta_icon_set, Long, 1)               \
    COLUMN(meta_flags, Text, 64)                 \
    COLUMN(meta_wizard_set_key, Long, 1)         \
    COLUMN(meta_version_template_delete, Text, 1)
    // The list macro is undefined right after use because other row headers define the same name.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
