#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableRow.h"

namespace Quorvelant::Dao
{
// A stored version of a att row: the version number, then the live row's columns.
class SourceMappingAttVTableRow : public SourceMappingAttTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(sma_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, SourceMappingAttTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
