#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A measure of an OLAP measure group with its object.
class OlapMgpMeaObjObjectJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(omm_obj_key, Long, 1) \
    COLUMN(oo_type_key, Long, 1) \
    COLUMN(oo_name, Text, 64)    \
    COLUMN(omm_name, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
