#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_dbc_target: a named target of a connection.
class DbcTargetTableRow
{
public:
#define YVD_COLUMNS(COLUMN)         \
    COLUMN(dt_target_key, Long, 1)  \
    COLUMN(dt_name, Text, 64)       \
    COLUMN(dt_connect_key, Long, 1) \
    COLUMN(dt_database, Text, 1024) \
    COLUMN(dt_schema, Text, 1024)   \
    COLUMN(dt_work_url, Text, 1024) \
    COLUMN(dt_work_dir, Text, 1024) \
    COLUMN(dt_tgt_attributes, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
