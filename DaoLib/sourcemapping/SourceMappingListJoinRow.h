#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// A source mapping in the list: its parent with the parent's target, and its update and build procedures or scripts with their templates and modified flags.
class SourceMappingListJoinRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_parent_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> oo_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_type_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_source_mapping_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_table_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> oo_target_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> dt_name;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_update_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> up_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> upt_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> up_modified;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> us_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> ust_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> us_modified;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_build_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> bp_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> bpt_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> bp_modified;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> bs_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> bst_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> bs_modified;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
