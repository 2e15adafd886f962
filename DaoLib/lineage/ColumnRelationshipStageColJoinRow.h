#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A column relationship with the stage column that has it.
class ColumnRelationshipStageColJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sc_key_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cr_rel_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_order;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_rel_col_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
