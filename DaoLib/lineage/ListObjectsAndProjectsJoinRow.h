#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// An object with its target, a project it is in and a group of that project; NULL where there is none.
class ListObjectsAndProjectsJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)          \
    COLUMN(oo_obj_key, Long, 1)      \
    COLUMN(oo_name, Text, 64)        \
    COLUMN(oo_type_key, Long, 1)     \
    COLUMN(dt_target_key, Long, 1)   \
    COLUMN(dt_name, Text, 64)        \
    COLUMN(op_project_key, Long, 1)  \
    COLUMN(op_description, Text, 64) \
    COLUMN(og_group_key, Long, 1)    \
    COLUMN(og_description, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
