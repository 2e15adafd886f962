/*
 * Adds a mapping set to a Db2 repository, passing DatabaseDb2 on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardSetTableDb2.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardSetTableDb2::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertWithKey(DatabaseDb2, name, description);
}
} // namespace Quorvelant::Dao
