/*
 * Declares the row read back from qv_view_repl, one member per column.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_view_repl: a replication of a view.
class ViewReplTableRow
{
public:
// Each entry names a column, its kind and its width: Long and Timestamp entries take 1 and texts
// their length, so vr_active and vr_type_ind hold one character and vr_lock_mode up to 24.
#define YVD_COLUMNS(COLUMN)                \
    COLUMN(vr_obj_key, Long, 1)            \
    COLUMN(vr_repl_key, Long, 1)           \
    COLUMN(vr_view_name, Text, 256)        \
    COLUMN(vr_target_key, Long, 1)         \
    COLUMN(vr_schema, Text, 64)            \
    COLUMN(vr_database, Text, 64)          \
    COLUMN(vr_description, Text, 4000)     \
    COLUMN(vr_active, Text, 1)             \
    COLUMN(vr_order, Long, 1)              \
    COLUMN(vr_created, Timestamp, 1)       \
    COLUMN(vr_updated, Timestamp, 1)       \
    COLUMN(vr_dbcreated_dt, Timestamp, 1)  \
    COLUMN(vr_dbmodified_dt, Timestamp, 1) \
    COLUMN(vr_view_where, Text, 4000)      \
    COLUMN(vr_type_ind, Text, 1)           \
    COLUMN(vr_attributes, Text, 4000)      \
    COLUMN(vr_lock_mode, Text, 24)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
