#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_source_mapping_xat: the custom generation text and where clause of a mapping.
class SourceMappingXatTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> smx_source_mapping_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smx_custom_gen_spec;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smx_custom_gen_spec_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smx_custom_gen_spec_extend_2;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smx_custom_where;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smx_custom_where_extend_1;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> smx_custom_where_extend_2;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
