#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One header row of qv_source_mapping_tab: a source of a parent object's data and its own table-level settings.
class SourceMappingTabTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_source_mapping_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_parent_obj_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_table_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_short_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_description;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_build_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smt_update_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smt_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
