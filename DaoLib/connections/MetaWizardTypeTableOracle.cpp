/*
 * Adds a data-type rule to a mapping set by passing the Oracle database type to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardTypeTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardTypeTableOracle::Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values)
{
    return InsertWithKey(DatabaseOracle, wizardSetKey, values);
}
} // namespace Quorvelant::Dao
