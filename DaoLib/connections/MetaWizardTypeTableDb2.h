#pragma once

#include "DaoLib/connections/MetaWizardTypeTable.h"

namespace Quorvelant::Dao
{
// Data-type rules of data-type mapping sets on a Db2 repository.
class MetaWizardTypeTableDb2 : public MetaWizardTypeTable
{
public:
    using MetaWizardTypeTable::MetaWizardTypeTable;

    std::int32_t Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values) override;
};
} // namespace Quorvelant::Dao
