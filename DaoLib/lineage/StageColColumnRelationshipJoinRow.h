#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A related column of a stage column, with its name, display name and key type.
class StageColColumnRelationshipJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(cr_rel_col_key, Long, 1)    \
    COLUMN(sc_col_name, Text, 64)      \
    COLUMN(sc_display_name, Text, 256) \
    COLUMN(sc_key_type, Text, 1)       \
    COLUMN(cr_rel_type, Text, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
