#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"

namespace Quorvelant::Dao
{
// A stored version of a col row: the version number, then the live row's columns.
class SourceMappingColVTableRow : public SourceMappingColTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(smc_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, SourceMappingColTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
