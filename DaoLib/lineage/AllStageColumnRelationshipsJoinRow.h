#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A column relationship of a stage table with the names of both columns.
class AllStageColumnRelationshipsJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)                               \
    COLUMN(cr_obj_key, Long, 1)                           \
    COLUMN(cr_col_key, Long, 1)                           \
    COLUMN(col_sc_col_name, Text, 64, L"col.sc_col_name") \
    COLUMN(col_sc_key_type, Text, 1, L"col.sc_key_type")  \
    COLUMN(cr_rel_type, Text, 1)                          \
    COLUMN(cr_order, Long, 1)                             \
    COLUMN(cr_rel_col_key, Long, 1)                       \
    COLUMN(rel_col_sc_col_name, Text, 64, L"rel_col.sc_col_name")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
