#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_hie_header: a hierarchy of an object.
class HieHeaderTableRow
{
public:
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(hh_hie_key, Long, 1)        \
    COLUMN(hh_obj_key, Long, 1)        \
    COLUMN(hh_name, Text, 64)          \
    COLUMN(hh_description, Text, 4000) \
    COLUMN(hh_maintained_ind, Text, 1) \
    COLUMN(hh_table_schema, Text, 64)  \
    COLUMN(hh_table_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
