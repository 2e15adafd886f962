#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One primary-index column of an object: its object key, column key and name, read from the column table of
// the object's type. The select list names the columns with that table's prefix; the bindings go by
// position.
class ObjIndexColTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_name;

    // Bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
