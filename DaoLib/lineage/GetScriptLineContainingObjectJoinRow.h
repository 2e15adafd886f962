#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A matching line of a script.
class GetScriptLineContainingObjectJoinRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(sl_line, Text, 300)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
