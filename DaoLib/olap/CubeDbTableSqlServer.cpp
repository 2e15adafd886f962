#include "DaoLib/olap/CubeDbTableSqlServer.h"

namespace Quorvelant::Dao
{
// SQL Server insert of a cube database through the shared InsertReadingNewKey.
std::int32_t CubeDbTableSqlServer::Insert(const std::wstring& name, const std::wstring& description)
{
    return InsertReadingNewKey(name, description);
}
} // namespace Quorvelant::Dao
