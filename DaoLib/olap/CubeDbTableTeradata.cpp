#include "DaoLib/olap/CubeDbTableTeradata.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The database replaces the NULL key; RETURNING hands back exactly the row this insert made.
std::int32_t CubeDbTableTeradata::Insert(const std::wstring& name, const std::wstring& description)
{
    StatementText sql = NewStatementText();
    WriteInsert(sql, L"NULL", L"", name, description);
    sql << L" RETURNING cdb_db_key";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
