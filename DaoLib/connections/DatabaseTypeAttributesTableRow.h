#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_database_type_attributes: one part of an attribute value of a database type.
class DatabaseTypeAttributesTableRow
{
public:
#define YVD_COLUMNS(COLUMN)          \
    COLUMN(dta_key, Text, 512)       \
    COLUMN(dta_part_number, Long, 1) \
    COLUMN(dta_db_type, Long, 1)     \
    COLUMN(dta_value, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
