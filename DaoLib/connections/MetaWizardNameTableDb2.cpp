/*
 * Adds a name rule to a Db2 repository, passing DatabaseDb2 on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardNameTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardNameTableDb2::Insert(std::int32_t wizardSetKey, const MetaWizardNameValues& values)
{
    return InsertWithKey(DatabaseDb2, wizardSetKey, values);
}
} // namespace Quorvelant::Dao
