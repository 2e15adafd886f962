#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The keys of a parent's table row; column names from the kind's column prefix.
class SourceMappingParentTabTableRow
{
public:
#define YVD_COLUMNS(COLUMN)    \
    COLUMN(obj_key, Long, 1)   \
    COLUMN(build_key, Long, 1) \
    COLUMN(update_key, Long, 1)
    YVD_ROW_PREFIXED_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
