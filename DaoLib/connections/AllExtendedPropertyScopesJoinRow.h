#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One scope of qv_ext_prop_scope and, as Ticked, the id of its link to a given definition (NULL when the
// definition is not linked to it).
class AllExtendedPropertyScopesJoinRow
{
public:
    // Bound in list order; the statement writes its own select list.
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(eps_id, Long, 1)       \
    COLUMN(eps_con_type, Text, 1) \
    COLUMN(eps_obj_type, Long, 1) \
    COLUMN(eps_db_type, Long, 1)  \
    COLUMN(epds_scope_id, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
