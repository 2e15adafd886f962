#pragma once

#include "DaoLib/attributes/UIConfigurationsTableRow.h"

namespace Quorvelant::Dao
{
// One row of qv_ui_config with its JSON document.
class UIConfigurationsJsonTableRow : public UIConfigurationsTableRow
{
public:
    Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR> uc_config_json;

    std::vector<Rdbms::ColumnBinding> GetColumnBindings();
};
} // namespace Quorvelant::Dao
