/*
 * Adds a mapping set to an Oracle repository, passing DatabaseOracle on to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardSetTableOracle.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardSetTableOracle::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertWithKey(DatabaseOracle, name, description);
}
} // namespace Quorvelant::Dao
