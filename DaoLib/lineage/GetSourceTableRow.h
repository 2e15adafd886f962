#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A repository object named as a source table; bound by position.
class GetSourceTableRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(oo_obj_key, Long, 1) \
    COLUMN(oo_type_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
