#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// An object type and sub-type of a deprecated kind that the repository holds; bound by position.
class FindDeprecatedObjectUsageJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)  \
    COLUMN(ObjType, Long, 1) \
    COLUMN(SubType, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
