#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// An attribute of an OLAP dimension with its dimension object.
class OlapDimAttObjObjectJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(oda_obj_key, Long, 1) \
    COLUMN(oo_type_key, Long, 1) \
    COLUMN(oo_name, Text, 64)    \
    COLUMN(oda_att_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
