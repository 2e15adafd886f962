#pragma once

#include "DaoLib/attributes/UIConfigurationsTable.h"

namespace Quorvelant::Dao
{
// qv_ui_config on an Oracle repository: the key comes from the sequence.
class UIConfigurationsTableOracle : public UIConfigurationsTable
{
public:
    using UIConfigurationsTable::UIConfigurationsTable;

    void Insert(const std::wstring& name, const std::wstring& type, const std::wstring& description) override;
};
} // namespace Quorvelant::Dao
