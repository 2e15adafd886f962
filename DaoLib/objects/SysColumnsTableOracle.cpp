/*
 * Lists an Oracle table's column names from all_tab_columns in column_id order.
 */
#include "DaoLib/objects/SysColumnsTableOracle.h"

namespace Quorvelant::Dao
{
std::vector<std::wstring> SysColumnsTableOracle::GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                                               const std::wstring& databaseName)
{
    StatementText sql = NewStatementText();
    // The database name is matched against owner. Both inputs are upper-cased, so sales looks for
    // SALES.
    sql << L"SELECT column_name FROM all_tab_columns WHERE table_name = UPPER(" << Literal{tableName}
        << L") AND owner = UPPER(" << Literal{databaseName} << L") ORDER BY column_id";
    return ReadColumnNames(sql.Finish());
}
} // namespace Quorvelant::Dao
