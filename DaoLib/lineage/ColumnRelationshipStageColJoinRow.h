#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A column relationship with the stage column that has it.
class ColumnRelationshipStageColJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(cr_obj_key, Long, 1)   \
    COLUMN(cr_col_key, Long, 1)   \
    COLUMN(sc_col_name, Text, 64) \
    COLUMN(sc_key_type, Text, 1)  \
    COLUMN(cr_rel_type, Text, 1)  \
    COLUMN(cr_order, Long, 1)     \
    COLUMN(cr_rel_col_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
