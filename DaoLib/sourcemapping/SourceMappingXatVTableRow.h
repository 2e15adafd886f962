#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingXatTableRow.h"

namespace Quorvelant::Dao
{
// A stored version of a xat row: the version number, then the live row's columns.
class SourceMappingXatVTableRow : public SourceMappingXatTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(smx_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, SourceMappingXatTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
