/*
 * Describes one qv_olap_cube_dim row as a macro list handed to YVD_ROW_COLUMNS, which
 * OlapCubeDimTableRow.cpp binds entry for entry.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One dimension of an OLAP cube, in qv_olap_cube_dim.
class OlapCubeDimTableRow
{
public:
// ocd_dim_key holds the qv_olap_dim key that OlapCubeDimTable compares with od_obj_key when it
// searches by dimension name.
#define YVD_COLUMNS(COLUMN)                 \
    COLUMN(ocd_obj_key, Long, 1)            \
    COLUMN(ocd_dim_key, Long, 1)            \
    COLUMN(ocd_cube_dim_key, Long, 1)       \
    COLUMN(ocd_aggregation, Text, 24)       \
    COLUMN(ocd_description, Text, 4000)     \
    COLUMN(ocd_hie_name_style, Text, 24)    \
    COLUMN(ocd_member_name_style, Text, 24) \
    COLUMN(ocd_name, Text, 4000)            \
    COLUMN(ocd_visible_ind, Text, 1)        \
    COLUMN(ocd_process_dim_ind, Text, 1)    \
    COLUMN(ocd_order, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
