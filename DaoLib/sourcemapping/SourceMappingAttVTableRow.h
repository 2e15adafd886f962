#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingAttTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stored version of a att row: the version number, then the live row's columns.
class SourceMappingAttVTableRow : public SourceMappingAttTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(sma_version_no, Long, 1)
    YVD_ROW_MEMBERS(YVD_COLUMNS)

    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return RowColumn::Join(YVD_ROW_BINDINGS(YVD_COLUMNS), SourceMappingAttTableRow::GetColumnBindings());
    }
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
