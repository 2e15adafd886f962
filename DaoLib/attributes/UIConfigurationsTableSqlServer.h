#pragma once

#include "DaoLib/attributes/UIConfigurationsTable.h"

namespace Quorvelant::Dao
{
// qv_ui_config on a SQL Server repository; its statements are UIConfigurationsTable's.
class UIConfigurationsTableSqlServer : public UIConfigurationsTable
{
public:
    using UIConfigurationsTable::UIConfigurationsTable;
};
} // namespace Quorvelant::Dao
