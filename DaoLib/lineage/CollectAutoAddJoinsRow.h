#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A table object whose generation text asks for joins to be added automatically; bound by position.
class CollectAutoAddJoinsRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(obj_key, Long, 1)     \
    COLUMN(obj_type, Long, 1)    \
    COLUMN(obj_name, Text, 64)   \
    COLUMN(gen_spec, Text, 4000) \
    COLUMN(update_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
