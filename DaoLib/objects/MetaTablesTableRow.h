/*
 * Declares the four columns once as name, kind and width, three Text of width 64 and one Long,
 * expanded by YVD_ROW_COLUMNS.
 */
#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_meta_tables.
class MetaTablesTableRow
{
public:
#define YVD_COLUMNS(COLUMN)     \
    COLUMN(mt_name, Text, 64)   \
    COLUMN(mt_schema, Text, 64) \
    COLUMN(mt_table, Text, 64)  \
    COLUMN(mt_version, Long, 1)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
