#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of a Db2 repository lists it.
class MetaTabColsRowDb2
{
public:
#define YVD_COLUMNS(COLUMN)                   \
    COLUMN(table_name, Text, 128, L"TABNAME") \
    COLUMN(column_name, Text, 128, L"COLNAME")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
