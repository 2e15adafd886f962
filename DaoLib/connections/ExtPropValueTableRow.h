#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_value: the value an object carries for an extended property.
class ExtPropValueTableRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(epv_def_key, Long, 1) \
    COLUMN(epv_obj_key, Long, 1) \
    COLUMN(epv_value, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
