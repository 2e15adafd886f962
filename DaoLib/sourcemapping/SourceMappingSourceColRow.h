#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// Where one column of a source mapping comes from, with the source table's object type.
class SourceMappingSourceColRow
{
public:
#define YVD_COLUMNS(COLUMN)                                   \
    COLUMN(smc_src_table, Text, 64)                           \
    COLUMN(smc_src_column, Text, 64)                          \
    /* NULL when the source table is no repository object. */ \
    COLUMN(oo_type_key, Long, 1)                              \
    COLUMN(smc_parent_col_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
