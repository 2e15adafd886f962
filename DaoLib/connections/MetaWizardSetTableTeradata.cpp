/*
 * Adds a mapping set to a Teradata repository, passing DatabaseTeradata on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardSetTableTeradata.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardSetTableTeradata::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertWithKey(DatabaseTeradata, name, description);
}
} // namespace Quorvelant::Dao
