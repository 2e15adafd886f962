#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of a Teradata repository lists it.
class MetaTabColsRowTeradata
{
public:
#define YVD_COLUMNS(COLUMN)                    \
    COLUMN(table_name, Text, 30, L"TableName") \
    COLUMN(column_name, Text, 30, L"ColumnName")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
