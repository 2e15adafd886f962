/*
 * Adds a data-type rule to a Db2 repository, passing DatabaseDb2 on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardTypeTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardTypeTableDb2::Insert(std::int32_t wizardSetKey, const MetaWizardTypeValues& values)
{
    return InsertWithKey(DatabaseDb2, wizardSetKey, values);
}
} // namespace Quorvelant::Dao
