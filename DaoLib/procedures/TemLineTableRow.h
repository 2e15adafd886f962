#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One numbered text line of a template, in qv_tem_line.
class TemLineTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tl_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> tl_line_no;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> tl_line;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
