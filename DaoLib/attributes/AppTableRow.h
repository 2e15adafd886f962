/*
 * Declares a qv_app row as an X-macro list of name, kind and size. The list is expanded by
 * YVD_ROW_COLUMNS and then undefined, so other row headers can reuse the macro name.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_app: an installed application with its status and counters.
class AppTableRow
{
public:
// Sizes here, such as 4000 for ap_description, are the ones repeated in AppTableRow.cpp's
// bindings.
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(ap_app_key, Long, 1)        \
    COLUMN(ap_identifier, Text, 12)    \
    COLUMN(ap_version, Text, 12)       \
    COLUMN(ap_name, Text, 256)         \
    COLUMN(ap_description, Text, 4000) \
    COLUMN(ap_status, Text, 256)       \
    COLUMN(ap_installed, Timestamp, 1) \
    COLUMN(ap_add_count, Long, 1)      \
    COLUMN(ap_replace_count, Long, 1)  \
    COLUMN(ap_create_count, Long, 1)   \
    COLUMN(ap_alter_count, Long, 1)    \
    COLUMN(ap_compile_count, Long, 1)  \
    COLUMN(ap_user_key, Long, 1)       \
    COLUMN(ap_delete_count, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
