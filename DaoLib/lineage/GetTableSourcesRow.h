#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A repository object that another object reads from, with the reading (derived) object and the name of its
// update procedure; bound by position.
class GetTableSourcesRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(obj_key, Long, 1)      \
    COLUMN(obj_type, Long, 1)     \
    COLUMN(table_name, Text, 64)  \
    COLUMN(update_name, Text, 64) \
    COLUMN(derived_obj_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
