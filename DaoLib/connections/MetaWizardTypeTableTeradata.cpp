/*
 * Adds a data-type rule to a mapping set by passing the Teradata database type to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardTypeTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardTypeTableTeradata::Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values)
{
    return InsertWithKey(DatabaseTeradata, wizardSetKey, values);
}
} // namespace Quorvelant::Dao
