#pragma once

#include "DaoLib/attributes/UIConfigurationsTable.h"

namespace Quorvelant::Dao
{
// qv_ui_config on a DB2 repository; its statements are UIConfigurationsTable's.
class UIConfigurationsTableDb2 : public UIConfigurationsTable
{
public:
    using UIConfigurationsTable::UIConfigurationsTable;
};
} // namespace Quorvelant::Dao
