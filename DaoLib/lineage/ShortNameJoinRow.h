#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// An object of one kind with its table name and short name; bound by position.
class ShortNameJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(oo_obj_key, Long, 1)        \
    COLUMN(oo_type_key, Long, 1)       \
    COLUMN(qv_ZA_table_name, Text, 64) \
    COLUMN(qv_ZA_short_name, Text, 22)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
