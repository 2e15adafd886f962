#pragma once

#include "DaoLib/attributes/UIConfigurationsTable.h"

namespace Quorvelant::Dao
{
// qv_ui_config on a Teradata repository; its statements are UIConfigurationsTable's.
class UIConfigurationsTableTeradata : public UIConfigurationsTable
{
public:
    using UIConfigurationsTable::UIConfigurationsTable;
};
} // namespace Quorvelant::Dao
