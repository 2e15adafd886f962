#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A source table of the columns of a join table.
class JoinColTableSourceRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(jc_src_table, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
