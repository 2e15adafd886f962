#include "DaoLib/attributes/MetaTabColsSqlServer.h"

#include "DaoLib/attributes/MetaTabColsRowSqlServer.h"

namespace Quorvelant::Dao
{
namespace
{
// One database may hold tables of these names in several schemas; only the repository's count. Without a
// schema every schema of the database is read. The catalogue is the repository's database's, which the prefix
// may name before the schema.
void WriteSchemaCondition(StatementText& sql, const std::wstring& schema)
{
    if (!schema.empty())
        sql << L"TABLE_SCHEMA = " << Literal{schema} << L"\n  AND ";
}
} // namespace

std::vector<int> MetaTabColsSqlServer::GetObjectTypesHavingColumn(const std::wstring& columnName)
{
    const std::wstring schema = GetSchemaName(false);
    StatementText sql = NewTextInRepositoryDatabase();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowSqlServer>()} << L"\n"
        << L"FROM " << Table{L"INFORMATION_SCHEMA.COLUMNS"} << L"\n"
        << L"WHERE ";
    WriteSchemaCondition(sql, schema);
    sql << L"TABLE_NAME IN (" << GetTableList() << L")\n" << L"ORDER BY COLUMN_NAME";
    return ReadObjectTypesHavingColumn<MetaTabColsRowSqlServer>(sql.Finish(), columnName);
}

std::vector<std::wstring> MetaTabColsSqlServer::GetColumnNamesByObjectType(int objectType)
{
    const std::wstring tableName = GetColumnTableName(objectType);
    const std::wstring schema = GetSchemaName(false);
    StatementText sql = NewTextInRepositoryDatabase();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowSqlServer>()} << L"\n"
        << L"FROM " << Table{L"INFORMATION_SCHEMA.COLUMNS"} << L"\n"
        << L"WHERE ";
    WriteSchemaCondition(sql, schema);
    sql << L"TABLE_NAME = N" << Literal{tableName} << L"\n" << L"ORDER BY COLUMN_NAME";
    return ReadColumnNames<MetaTabColsRowSqlServer>(sql.Finish());
}
} // namespace Quorvelant::Dao
