#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of a SQL Server repository lists it.
class MetaTabColsRowSqlServer
{
public:
#define YVD_COLUMNS(COLUMN)                      \
    COLUMN(table_name, Text, 128, L"TABLE_NAME") \
    COLUMN(column_name, Text, 128, L"COLUMN_NAME")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
