#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One numbered text line of a procedure, in qv_pro_line.
class ProLineTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> pl_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> pl_line_no;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> pl_line;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
