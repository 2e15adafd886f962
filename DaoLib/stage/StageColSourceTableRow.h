#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// A source table of a stage table's columns that is a repository object, with its type.
class StageColSourceTableRow
{
public:
#define YVD_COLUMNS(COLUMN)        \
    COLUMN(sc_src_table, Text, 64) \
    COLUMN(oo_type_key, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
