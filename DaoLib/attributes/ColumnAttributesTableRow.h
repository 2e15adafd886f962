#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_column_attributes: one attribute set of a column, a JSON text under an attribute type.
class ColumnAttributesTableRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(ca_obj_key, Long, 1)   \
    COLUMN(ca_col_key, Long, 1)   \
    COLUMN(ca_att_type, Text, 64) \
    COLUMN(ca_att_values_json, Text, 40000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
