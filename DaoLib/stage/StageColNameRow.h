#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A stage column loaded from a given source column, with its stage table's type and name.
class StageColNameRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(oo_type_key, Long, 1) \
    COLUMN(oo_name, Text, 64)    \
    COLUMN(sc_col_name, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
