#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A source table of a stage table's columns that is a repository object, with its type.
class StageColSourceTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_src_table;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
