#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_meta_wizard_set: a set of data-type mapping rules.
class MetaWizardSetTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> mws_wizard_set_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mws_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> mws_description;

    // Select list, bind order and column numbers, in member order.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
