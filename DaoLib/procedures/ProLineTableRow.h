#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One numbered text line of a procedure, in qv_pro_line.
class ProLineTableRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(pl_obj_key, Long, 1) \
    COLUMN(pl_line_no, Long, 1) \
    COLUMN(pl_line, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
