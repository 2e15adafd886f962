#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One column row of qv_source_mapping_col: where a column of the parent takes its data from in one mapping.
class SourceMappingColTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smc_source_mapping_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smc_parent_col_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_src_table;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_src_column;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_transform_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_transform_model;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_transform_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_join_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_src_strategy;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_pre_join_source;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_6;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_7;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_8;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_9;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_10;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_11;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_12;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_13;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_14;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_15;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smc_doc_16;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
