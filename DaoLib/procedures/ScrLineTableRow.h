#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One numbered text line of a host script, in qv_scr_line.
class ScrLineTableRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(sl_obj_key, Long, 1) \
    COLUMN(sl_line_no, Long, 1) \
    COLUMN(sl_line, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
