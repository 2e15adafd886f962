#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_pro_gro_map: a project that belongs to a group.
class ProGroMapTableRow
{
public:
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(pgm_group_key, Long, 1) \
    COLUMN(pgm_project_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
