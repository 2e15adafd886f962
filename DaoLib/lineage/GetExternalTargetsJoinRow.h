#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A target and its connection's database type.
class GetExternalTargetsJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(dt_target_key, Long, 1) \
    COLUMN(dc_db_type_ind, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
