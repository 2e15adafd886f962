/*
 * Adds a name rule to a Teradata repository, passing DatabaseTeradata on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardNameTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardNameTableTeradata::Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values)
{
    return InsertWithKey(DatabaseTeradata, wizardSetKey, values);
}
} // namespace Quorvelant::Dao
