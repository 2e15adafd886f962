#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_wizard_type: a data-type rule of a data-type mapping set.
class MetaWizardTypeTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mwt_wizard_set_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mwt_wizard_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_data_type_in;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mwt_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_active_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_data_type_out;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_transform_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_transform_model;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_transform_code;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_attributes;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_nulls;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_numeric;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_additive;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_collation_out;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwt_format_out;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
