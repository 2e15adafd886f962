#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The object key of one stage table.
class StageTabKeyRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(st_obj_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
