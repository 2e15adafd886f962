#pragma once

#include "DaoLib/connections/MetaWizardSetTable.h"

namespace Quorvelant::Dao
{
// Data-type mapping sets on a Db2 repository.
class MetaWizardSetTableDb2 : public MetaWizardSetTable
{
public:
    using MetaWizardSetTable::MetaWizardSetTable;

    std::int32_t Insert(const std::wstring& name, const std::wstring& description) override;
};
} // namespace Quorvelant::Dao
