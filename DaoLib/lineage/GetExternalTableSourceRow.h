#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A source table of a load or retro table that comes from outside the warehouse, with its connection's details
// and, for a load table, how it is loaded. The texts are declared first; the bindings follow the select list.
class GetExternalTableSourceRow
{
public:
#define YVD_COLUMNS(COLUMN)         \
    COLUMN(ext_name, Text, 4000)    \
    COLUMN(load_type, Text, 1)      \
    COLUMN(file_path, Text, 1024)   \
    COLUMN(file_name, Text, 256)    \
    COLUMN(source_schema, Text, 64) \
    COLUMN(script_key, Long, 1)     \
    COLUMN(script_name, Text, 64)   \
    COLUMN(con_type, Text, 1)       \
    COLUMN(db_id, Text, 1024)       \
    COLUMN(odbc_source, Text, 64)   \
    COLUMN(con_name, Text, 64)      \
    COLUMN(dblink_id, Text, 1024)   \
    COLUMN(derived_obj_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
