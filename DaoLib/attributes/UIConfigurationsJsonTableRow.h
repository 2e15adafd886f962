#pragma once

#include "DaoLib/attributes/UIConfigurationsTableRow.h"
#include "DaoLib/core/RowColumns.h"

#include <vector>

namespace Quorvelant::Dao
{
// One row of qv_ui_config with its JSON document.
class UIConfigurationsJsonTableRow : public UIConfigurationsTableRow
{
public:
#define YVD_COLUMNS(COLUMN) COLUMN(uc_config_json, Text, 40000)
    YVD_ROW_MEMBERS(YVD_COLUMNS)

    // The configuration's columns, then the document.
    std::vector<Rdbms::ColumnBinding> GetColumnBindings()
    {
        return RowColumn::Join(UIConfigurationsTableRow::GetColumnBindings(), YVD_ROW_BINDINGS(YVD_COLUMNS));
    }
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
