#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_names: the naming of one object kind.
class MetaNamesTableRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(mn_object, Text, 64)  \
    COLUMN(mn_default, Text, 1)  \
    COLUMN(mn_prefix, Text, 64)  \
    COLUMN(mn_postfix, Text, 64) \
    COLUMN(mn_name, Text, 256)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
