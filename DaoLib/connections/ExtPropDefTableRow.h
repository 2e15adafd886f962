#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_def: the definition of an extended property.
class ExtPropDefTableRow
{
public:
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(epd_key, Long, 1)            \
    COLUMN(epd_variable_name, Text, 64) \
    COLUMN(epd_display_name, Text, 64)  \
    COLUMN(epd_desc, Text, 4000)        \
    COLUMN(epd_mask, Text, 1)           \
    COLUMN(epd_order, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
