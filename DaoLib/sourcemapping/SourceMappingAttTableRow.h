#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_source_mapping_att: the build attributes of a mapping and its update and custom templates.
class SourceMappingAttTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sma_source_mapping_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_gen_spec_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_gen_spec_extend_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_where_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_where_extend_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_build_parameter;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_autoadd_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_autoadd_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_autoadd_3;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_autoadd_4;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_autoadd_5;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> sma_autoadd_proc;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sma_update_template_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> sma_custom_template_key;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
