#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// An OLAP measure sourced from a warehouse column, with its measure group's object.
class ListOlapCubeMeasuresWithNameJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(omm_obj_key, Long, 1) \
    COLUMN(oo_type_key, Long, 1) \
    COLUMN(oo_name, Text, 64)    \
    COLUMN(omm_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
