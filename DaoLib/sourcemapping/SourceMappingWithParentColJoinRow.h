#pragma once

#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"
#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// A parent object's column with the mapping's column row that feeds it; the parent's column names are built
// from its column table's prefix.
class SourceMappingWithParentColJoinRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> display_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> data_type;
    // NULL when the source table is no repository object.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    // The mapping's column row, bound by its own column list.
    SourceMappingColTableRow mapping;

    // Select list, bind order and column numbers, in member order; prefix is the parent's column prefix.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings(const std::wstring& prefix);
};
} // namespace Quorvelant::Dao
