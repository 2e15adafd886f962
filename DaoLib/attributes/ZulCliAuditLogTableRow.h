/*
 * Declares the row type read from qv_zul_api_audit_log by expanding one column list through
 * YVD_ROW_COLUMNS.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_zul_api_audit_log: one API or command-line operation and its outcome.
class ZulCliAuditLogTableRow
{
public:
// Names, kinds and widths here must stay in step with GetColumnBindings, which repeats them by
// hand.
#define YVD_COLUMNS(COLUMN)                  \
    COLUMN(zaal_key, Long, 1)                \
    COLUMN(zaal_parent_key, Long, 1)         \
    COLUMN(zaal_name, Text, 100)             \
    COLUMN(zaal_description, Text, 4000)     \
    COLUMN(zaal_time_started, Timestamp, 1)  \
    COLUMN(zaal_time_finished, Timestamp, 1) \
    COLUMN(zaal_result_code, Long, 1)        \
    COLUMN(zaal_result_message, Text, 4000)  \
    COLUMN(zaal_num_inserted, Long, 1)       \
    COLUMN(zaal_num_updated, Long, 1)        \
    COLUMN(zaal_num_deleted, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
