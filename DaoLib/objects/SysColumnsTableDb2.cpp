/*
 * Lists a DB2 table's column names from SYSCAT.Columns in ColNo order.
 */
#include "DaoLib/objects/SysColumnsTableDb2.h"

namespace Quorvelant::Dao
{
std::vector<std::wstring> SysColumnsTableDb2::GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                                            const std::wstring& databaseName)
{
    StatementText sql = NewStatementText();
    // Stored names are compared with the upper-cased inputs, so a table name of orders looks for
    // ORDERS.
    sql << L"SELECT ColName FROM SYSCAT.Columns WHERE TabName = UPPER(" << Literal{tableName}
        << L") AND TabSchema = UPPER(" << Literal{databaseName} << L") ORDER BY ColNo";
    return ReadColumnNames(sql.Finish());
}
} // namespace Quorvelant::Dao
