#include "DaoLib/objects/SysColumnsTableSqlServer.h"

namespace Quorvelant::Dao
{
std::vector<std::wstring> SysColumnsTableSqlServer::GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                                                  const std::wstring& databaseName)
{
    // One literal of "schema.table"; doubling the quotes of the whole doubles those of each part.
    const std::wstring qualified = databaseName + L"." + tableName;
    StatementText sql = NewStatementText();
    sql << L"SELECT a.name FROM sysobjects b, syscolumns a WHERE b.id = OBJECT_ID(N" << Literal{qualified}
        << L") AND b.id = a.id ORDER BY colid";
    return ReadColumnNames(sql.Finish());
}
} // namespace Quorvelant::Dao
