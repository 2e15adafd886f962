#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The source connection of a load table or retro copy table.
class LandingTableConnectionInfoJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(lt_connect_key, Long, 1)    \
    COLUMN(lt_type, Text, 1)           \
    COLUMN(lt_file_path, Text, 1024)   \
    COLUMN(lt_file_name, Text, 256)    \
    COLUMN(lt_script_key, Long, 1)     \
    COLUMN(lt_source_schema, Text, 64) \
    COLUMN(dc_type, Text, 1)           \
    COLUMN(dc_database_id, Text, 1024) \
    COLUMN(dc_odbc_source, Text, 64)   \
    COLUMN(dc_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
