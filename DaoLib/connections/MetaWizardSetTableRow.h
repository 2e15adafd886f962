#pragma once

#include "DaoLib/types/ColumnBinding.h"
#include "DaoLib/types/CompoundDataType.h"
#include "DaoLib/types/ScalarDataType.h"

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
