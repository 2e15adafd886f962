/*
 * Inserts a SQL Server application row through the shared identity-key insert, with GETDATE()
 * giving ap_installed the server's clock.
 */
#include "DaoLib/attributes/AppTableSqlServer.h"

namespace Quorvelant::Dao
{
std::int32_t AppTableSqlServer::Insert(const std::wstring& identifier, const std::wstring& version,
                                       const std::wstring& name, const std::wstring& description,
                                       const std::wstring& status)
{
    return InsertWithIdentityKey(DatabaseSqlServer, identifier, version, name, description, status, L"GETDATE()");
}
} // namespace Quorvelant::Dao
