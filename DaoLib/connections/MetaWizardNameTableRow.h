#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_wizard_name: a name rule of a data-type mapping set.
class MetaWizardNameTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mwn_wizard_set_key;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mwn_wizard_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwn_name_in;
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mwn_order;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwn_active_flag;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwn_name_out;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwn_display_name_out;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mwn_attributes;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
