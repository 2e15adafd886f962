#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One enabled extended property with the value an object carries for it (NULL value and name when it
// carries none) and the name of that object. epd_mask "Y" marks a secret value.
class ExtPropValueJoinRow
{
public:
    // Bound in list order; the statement writes its own select list.
#define YVD_COLUMNS(COLUMN)             \
    COLUMN(epd_key, Long, 1)            \
    COLUMN(epd_variable_name, Text, 64) \
    COLUMN(epd_display_name, Text, 64)  \
    COLUMN(epd_desc, Text, 4000)        \
    COLUMN(epv_value, Text, 4000)       \
    COLUMN(epd_mask, Text, 1)           \
    COLUMN(oo_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
