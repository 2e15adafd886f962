#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_hie_link: a child column and its parent column in a hierarchy.
class HieLinkTableRow
{
public:
#define YVD_COLUMNS(COLUMN)           \
    COLUMN(hl_hie_key, Long, 1)       \
    COLUMN(hl_obj_key, Long, 1)       \
    COLUMN(hl_child_col_key, Long, 1) \
    COLUMN(hl_parent_col_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
