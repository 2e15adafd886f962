#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_ui_config without its JSON document.
class UIConfigurationsTableRow
{
public:
    Rdbms::ScalarDataType<long, SQL_C_SLONG> uc_key;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> uc_type;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> uc_name;
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> uc_description;

    // Bound in column order: key, name, type, description.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
