#include "DaoLib/olap/OlapDbTableDb2.h"

#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The identity column gives the key; FINAL TABLE reads back exactly the row this insert made.
std::int32_t OlapDbTableDb2::Insert(const std::wstring& name, const std::wstring& description)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT odb_db_key FROM FINAL TABLE (";
    WriteInsert(sql, nullptr, L"", name, description);
    sql << L")";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
