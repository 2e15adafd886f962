#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_dbc_default_template with the names of its connection and template.
class DbcDefaultTemplateTableRow
{
public:
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(ddt_connect_key, Long, 1)    \
    COLUMN(ddt_table_type_key, Long, 1) \
    COLUMN(ddt_template_key, Long, 1)   \
    COLUMN(ddt_operation_type, Text, 1) \
    COLUMN(ddt_table_subtype, Text, 1)  \
    COLUMN(ddt_routine_type, Text, 1)   \
    COLUMN(dc_name, Text, 64)           \
    COLUMN(th_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
