#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// An OLAP dimension attribute sourced from a warehouse column, with its object.
class ListOlapDimAttribSourcesWithNameJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(odas_obj_key, Long, 1) \
    COLUMN(oo_type_key, Long, 1)  \
    COLUMN(oo_name, Text, 64)     \
    COLUMN(oda_att_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
