/*
 * Adds a mapping set to a SQL Server repository, passing DatabaseSqlServer to InsertWithKey.
 */
#include "DaoLib/connections/MetaWizardSetTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t MetaWizardSetTableSqlServer::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertWithKey(DatabaseSqlServer, name, description);
}
} // namespace Quorvelant::Dao
