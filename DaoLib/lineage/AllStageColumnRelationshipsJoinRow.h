#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A column relationship of a stage table with the names of both columns.
class AllStageColumnRelationshipsJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_obj_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_sc_col_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> col_sc_key_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> cr_rel_type;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_order;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> cr_rel_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> rel_col_sc_col_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
