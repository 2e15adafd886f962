#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"

#include <vector>

namespace Quorvelant::Dao
{
// A stored version of a col row: the version number, then the live row's columns.
class SourceMappingColVTableRow : public SourceMappingColTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(smc_version_no, Long, 1)
    YVD_ROW_MEMBERS(YVD_COLUMNS)

    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return RowColumn::Join(YVD_ROW_BINDINGS(YVD_COLUMNS), SourceMappingColTableRow::GetColumnBindings());
    }
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
