#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableRow.h"

namespace Quorvelant::Dao
{
// A stored version of a tab row: the version number, then the live row's columns.
class SourceMappingTabVTableRow : public SourceMappingTabTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(smt_version_no, Long, 1)
    YVD_ROW_COLUMNS_BEFORE(YVD_COLUMNS, SourceMappingTabTableRow);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
