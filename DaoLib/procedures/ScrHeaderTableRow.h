/*
 * Declares the members of a host script header row from a single column list, where each entry
 * gives a column name, its kind and a width that the bindings in the .cpp repeat.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_scr_header: a host script header.
class ScrHeaderTableRow
{
public:
// Unlike the procedure header, this list has sh_script_language_key and no zmx indicator or
// template connect key; the widths are 1 for Long and Timestamp and the character limit for Text.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(sh_obj_key, Long, 1)            \
    COLUMN(sh_name, Text, 64)              \
    COLUMN(sh_purpose, Text, 4000)         \
    COLUMN(sh_type, Text, 1)               \
    COLUMN(sh_user_key, Long, 1)           \
    COLUMN(sh_connect_key, Long, 1)        \
    COLUMN(sh_created, Timestamp, 1)       \
    COLUMN(sh_updated, Timestamp, 1)       \
    COLUMN(sh_compiled, Timestamp, 1)      \
    COLUMN(sh_author, Text, 64)            \
    COLUMN(sh_status, Text, 64)            \
    COLUMN(sh_doc_1, Text, 4000)           \
    COLUMN(sh_doc_2, Text, 4000)           \
    COLUMN(sh_doc_3, Text, 4000)           \
    COLUMN(sh_lock_ind, Text, 1)           \
    COLUMN(sh_checkout_by, Long, 1)        \
    COLUMN(sh_checkout_till, Timestamp, 1) \
    COLUMN(sh_checkout_reason, Text, 4000) \
    COLUMN(sh_modified, Text, 1)           \
    COLUMN(sh_created_by, Text, 64)        \
    COLUMN(sh_last_modify_by, Text, 64)    \
    COLUMN(sh_modify_history, Text, 4000)  \
    COLUMN(sh_template_type, Text, 1)      \
    COLUMN(sh_template_key, Long, 1)       \
    COLUMN(sh_script_language_key, Long, 1)
    // Expands the list into the bound members; the #undef frees YVD_COLUMNS for the other row
    // headers.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
