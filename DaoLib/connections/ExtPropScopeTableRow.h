#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_ext_prop_scope: a scope of extended properties.
class ExtPropScopeTableRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(eps_id, Long, 1)       \
    COLUMN(eps_con_type, Text, 1) \
    COLUMN(eps_obj_type, Long, 1) \
    COLUMN(eps_db_type, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
