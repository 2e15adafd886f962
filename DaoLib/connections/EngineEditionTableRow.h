#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// The version, engine edition number and edition name of the SQL Server that holds the repository.
class EngineEditionTableRow
{
public:
    // Bound by position: the query writes its own select list.
#define YVD_COLUMNS(COLUMN)            \
    COLUMN(ProductVersion, Text, 4000) \
    COLUMN(EngineEdition, Long, 1)     \
    COLUMN(Edition, Text, 4000)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
