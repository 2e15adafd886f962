#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A source mapping's build and update objects; a side without an object reads NULL.
class SourceMappingProceduresJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_source_mapping_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_build_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_build_oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> obj_build_oo_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_update_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> obj_update_oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> obj_update_oo_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
