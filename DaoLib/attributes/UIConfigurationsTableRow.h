#pragma once

#include "DaoLib/core/RowColumns.h"

namespace Quorvelant::Dao
{
// One row of qv_ui_config without its JSON document.
class UIConfigurationsTableRow
{
public:
#define YVD_COLUMNS(COLUMN)   \
    COLUMN(uc_key, Long, 1)   \
    COLUMN(uc_name, Text, 64) \
    COLUMN(uc_type, Text, 64) \
    COLUMN(uc_description, Text, 256)
    YVD_ROW_COLUMNS(YVD_COLUMNS);
#undef YVD_COLUMNS
};
} // namespace Quorvelant::Dao
