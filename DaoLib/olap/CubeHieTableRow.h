/*
 * Describes the columns of a qv_cube_hie row as one macro list, which is handed to YVD_ROW_COLUMNS
 * inside the class.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One hierarchy of a cube dimension, in qv_cube_hie.
class CubeHieTableRow
{
public:
// Each entry gives a name, a type and a length: 4000 or 1 for Text and 1 for every Long.
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(ch_dim_key, Long, 1)        \
    COLUMN(ch_obj_key, Long, 1)        \
    COLUMN(ch_hie_key, Long, 1)        \
    COLUMN(ch_src_dim_key, Long, 1)    \
    COLUMN(ch_src_hie_key, Long, 1)    \
    COLUMN(ch_name, Text, 4000)        \
    COLUMN(ch_description, Text, 4000) \
    COLUMN(ch_attributes, Text, 4000)  \
    COLUMN(ch_gen_spec, Text, 4000)    \
    COLUMN(ch_active, Text, 1)         \
    COLUMN(ch_order, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
