/*
 * Adds a name rule to an Oracle repository, passing DatabaseOracle on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardNameTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardNameTableOracle::Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values)
{
    return InsertWithKey(DatabaseOracle, wizardSetKey, values);
}
} // namespace Quorvelant::Dao
