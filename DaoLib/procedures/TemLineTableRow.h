#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One numbered text line of a template, in qv_tem_line.
class TemLineTableRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(tl_obj_key, Long, 1) \
    COLUMN(tl_line_no, Long, 1) \
    COLUMN(tl_line, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
