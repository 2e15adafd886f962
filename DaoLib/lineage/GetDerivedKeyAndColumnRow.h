#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A column derived from a source table and column: the derived object, the column, the source mapping it is
// derived through (NULL for the other ways) and the source as recorded; bound by position.
class GetDerivedKeyAndColumnRow
{
public:
#define YVD_COLUMNS(COLUMN)       \
    COLUMN(obj_key, Long, 1)      \
    COLUMN(obj_type, Long, 1)     \
    COLUMN(table_name, Text, 64)  \
    COLUMN(col_name, Text, 256)   \
    COLUMN(source_key, Long, 1)   \
    COLUMN(source_name, Text, 64) \
    COLUMN(src_table, Text, 64)   \
    COLUMN(src_column, Text, 64)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
