#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The connection of a target and its database type.
class GetConnectionDbTypeFromTargetKeyJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(dc_obj_key, Long, 1) \
    COLUMN(dc_db_type_ind, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
