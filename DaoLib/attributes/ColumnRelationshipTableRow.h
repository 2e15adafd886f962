#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_column_relationship: a column of an object related to another column of the same object.
class ColumnRelationshipTableRow
{
public:
#define YVD_COLUMNS(COLUMN)      \
    COLUMN(cr_obj_key, Long, 1)  \
    COLUMN(cr_col_key, Long, 1)  \
    COLUMN(cr_rel_type, Text, 1) \
    COLUMN(cr_order, Long, 1)    \
    COLUMN(cr_rel_col_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
