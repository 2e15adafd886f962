#pragma once

#include "DaoLib/connections/MetaWizardNameTable.h"

namespace Quorvelant::Dao
{
// Name rules of data-type mapping sets on a Teradata repository.
class MetaWizardNameTableTeradata : public MetaWizardNameTable
{
public:
    using MetaWizardNameTable::MetaWizardNameTable;

    std::int32_t Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values) override;
};
} // namespace Quorvelant::Dao
