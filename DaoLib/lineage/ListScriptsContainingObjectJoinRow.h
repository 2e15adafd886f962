#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A script with a matching line; sh_updated as the driver renders it in text.
class ListScriptsContainingObjectJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(oo_name, Text, 64)   \
    COLUMN(oo_obj_key, Long, 1) \
    COLUMN(sh_updated, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
