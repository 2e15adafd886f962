/*
 * Inserts a project row whose creation date comes from SQL Server's GETDATE() when the statement
 * runs.
 */
#include "DaoLib/organisation/ObjProjectTableSqlServer.h"

namespace Quorvelant::Dao
{
void ObjProjectTableSqlServer::Insert(std::int32_t projectKey, const std::wstring& description, bool active)
{
    InsertAt(projectKey, description, active, L"GETDATE()");
}
} // namespace Quorvelant::Dao
