/*
 * Lists a Teradata table's column names from DBC.ColumnsV in ColumnID order.
 */
#include "DaoLib/objects/SysColumnsTableTeradata.h"

namespace Quorvelant::Dao
{
std::vector<std::wstring> SysColumnsTableTeradata::GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                                                 const std::wstring& databaseName)
{
    StatementText sql = NewStatementText();
    // No UPPER wraps either side, unlike the DB2 and Oracle readers, so both names must be passed
    // in the stored case.
    sql << L"SELECT ColumnName FROM DBC.ColumnsV WHERE TableName = " << Literal{tableName} << L" AND DatabaseName = "
        << Literal{databaseName} << L" ORDER BY ColumnID ";
    return ReadColumnNames(sql.Finish());
}
} // namespace Quorvelant::Dao
