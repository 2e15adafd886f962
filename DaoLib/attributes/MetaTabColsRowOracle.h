#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One column of a repository table, as the catalogue of an Oracle repository lists it.
class MetaTabColsRowOracle
{
public:
#define YVD_COLUMNS(COLUMN)                     \
    COLUMN(table_name, Text, 30, L"TABLE_NAME") \
    COLUMN(column_name, Text, 30, L"COLUMN_NAME")
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
