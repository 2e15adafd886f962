/*
 * Declares the members of a procedure header row from a single column list, where each entry gives
 * a column name, its kind (Long, Text or Timestamp) and a width that the bindings in the .cpp
 * repeat.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_pro_header (and, after the version number, of qv_pro_header_v): a procedure header.
class ProHeaderTableRow
{
public:
// The width is 1 for every Long and Timestamp column and the character limit for Text ones, for
// example 64 for ph_author and 4000 for each ph_doc_N; GetColumnBindings lists the columns in this
// same order.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(ph_obj_key, Long, 1)            \
    COLUMN(ph_name, Text, 64)              \
    COLUMN(ph_purpose, Text, 4000)         \
    COLUMN(ph_type, Text, 1)               \
    COLUMN(ph_user_key, Long, 1)           \
    COLUMN(ph_created, Timestamp, 1)       \
    COLUMN(ph_updated, Timestamp, 1)       \
    COLUMN(ph_compiled, Timestamp, 1)      \
    COLUMN(ph_author, Text, 64)            \
    COLUMN(ph_status, Text, 64)            \
    COLUMN(ph_lock_ind, Text, 1)           \
    COLUMN(ph_zmx_ind, Text, 1)            \
    COLUMN(ph_doc_1, Text, 4000)           \
    COLUMN(ph_doc_2, Text, 4000)           \
    COLUMN(ph_doc_3, Text, 4000)           \
    COLUMN(ph_checkout_by, Long, 1)        \
    COLUMN(ph_checkout_till, Timestamp, 1) \
    COLUMN(ph_checkout_reason, Text, 4000) \
    COLUMN(ph_modified, Text, 1)           \
    COLUMN(ph_created_by, Text, 64)        \
    COLUMN(ph_last_modify_by, Text, 64)    \
    COLUMN(ph_modify_history, Text, 4000)  \
    COLUMN(ph_template_type, Text, 1)      \
    COLUMN(ph_template_key, Long, 1)       \
    COLUMN(ph_connect_key, Long, 1)
    // Expands the list into the members that the .cpp takes the addresses of; the #undef that
    // follows frees the name YVD_COLUMNS for the other row headers, which define it again with
    // their own columns.
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
