#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A source mapping with its parent object's key, type and name.
class SourceMappingParentJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_source_mapping_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_parent_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_table_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
