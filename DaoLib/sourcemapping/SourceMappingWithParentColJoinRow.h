#pragma once

#include "DaoLib/core/RowColumns.h"
#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A parent object's column with the mapping's column row that feeds it; the parent's column names are built
// from its column table's prefix.
class SourceMappingWithParentColJoinRow
{
public:
#define YVD_COLUMNS(COLUMN)                                   \
    COLUMN(col_name, Text, 64)                                \
    COLUMN(col_key, Long, 1)                                  \
    COLUMN(display_name, Text, 256)                           \
    COLUMN(data_type, Text, 256)                              \
    /* NULL when the source table is no repository object. */ \
    COLUMN(oo_type_key, Long, 1, L"oo_type_key")
    YVD_ROW_MEMBERS(YVD_COLUMNS)
    // The mapping's column row, bound by its own column list.
    SourceMappingColTableRow mapping;

    // The parent's columns (prefix is its column prefix), then the mapping's.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings(const std::wstring& prefix)
    {
        return RowColumn::Join(YVD_ROW_PREFIXED_BINDINGS(YVD_COLUMNS), mapping.GetColumnBindings());
    }
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
