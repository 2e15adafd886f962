/*
 * Reads DBC.Columns for the repository's database, named by the last part of the table prefix with
 * its case kept and its delimiters stripped. Both queries need a schema and throw
 * std::invalid_argument without one.
 */
#include "DaoLib/attributes/MetaTabColsTeradata.h"

#include "DaoLib/attributes/MetaTabColsRowTeradata.h"

namespace Quorvelant::Dao
{
// The schema is the repository's database, in its own letter case.
std::vector<int> MetaTabColsTeradata::GetObjectTypesHavingColumn(const std::wstring& columnName)
{
    const std::wstring schema = GetRequiredSchemaName(false);
    StatementText sql = NewStatementText();
    // One query covers every column table. After reading, rows whose column name differs ignoring
    // case are dropped, and each remaining table name is upper-cased and looked up in
    // MetaColTableObjectTypes.
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowTeradata>()} << L"\n"
        << L"FROM DBC.Columns\n"
        << L"WHERE DatabaseName = " << Literal{schema} << L"\n"
        << L"  AND TableName IN (" << GetTableList() << L")\n"
        << L"ORDER BY ColumnName";
    return ReadObjectTypesHavingColumn<MetaTabColsRowTeradata>(sql.Finish(), columnName);
}

std::vector<std::wstring> MetaTabColsTeradata::GetColumnNamesByObjectType(int objectType)
{
    // For a type without a column table this throws std::logic_error before the schema is checked.
    const std::wstring tableName = GetColumnTableName(objectType);
    const std::wstring schema = GetRequiredSchemaName(false);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowTeradata>()} << L"\n"
        << L"FROM DBC.Columns\n"
        << L"WHERE DatabaseName = " << Literal{schema} << L"\n"
        << L"  AND TableName = " << Literal{tableName} << L"\n"
        << L"ORDER BY ColumnName";
    return ReadColumnNames<MetaTabColsRowTeradata>(sql.Finish());
}
} // namespace Quorvelant::Dao
