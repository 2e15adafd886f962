#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// Where one column of a source mapping comes from, with the source table's object type.
class SourceMappingSourceColRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_src_column;
    // NULL when the source table is no repository object.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smc_parent_col_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
