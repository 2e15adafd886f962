#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One disabled load-type mapping: four numbers, kept in a qv_table_attributes row of kind 'Y'.
class DisabledLoadTypeMappingsTableRow
{
public:
#define YVD_COLUMNS(COLUMN)   \
    COLUMN(ta_val_1, Long, 1) \
    COLUMN(ta_val_2, Long, 1) \
    COLUMN(ta_val_3, Long, 1) \
    COLUMN(ta_val_4, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
