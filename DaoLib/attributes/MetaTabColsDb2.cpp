/*
 * Reads SYSCAT.COLUMNS for the repository schema, upper-cased as DB2 keeps plain names. Both
 * queries throw std::invalid_argument before running when the repository has no schema.
 */
#include "DaoLib/attributes/MetaTabColsDb2.h"

#include "DaoLib/attributes/MetaTabColsRowDb2.h"

namespace Quorvelant::Dao
{
// A plain schema name is kept in upper case.
std::vector<int> MetaTabColsDb2::GetObjectTypesHavingColumn(const std::wstring& columnName)
{
    const std::wstring schema = GetRequiredSchemaName(true);
    StatementText sql = NewStatementText();
    // One query covers every column table. ReadObjectTypesHavingColumn then drops, after reading,
    // each row whose column name differs ignoring case, and maps each remaining table to its
    // object types.
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowDb2>()} << L"\n"
        << L"FROM SYSCAT.COLUMNS\n"
        << L"WHERE TABSCHEMA = " << Literal{schema} << L"\n"
        << L"  AND TABNAME IN (" << GetTableList() << L")\n"
        << L"ORDER BY COLNAME";
    return ReadObjectTypesHavingColumn<MetaTabColsRowDb2>(sql.Finish(), columnName);
}

std::vector<std::wstring> MetaTabColsDb2::GetColumnNamesByObjectType(int objectType)
{
    // For a type without a column table this throws std::logic_error before the schema is checked.
    const std::wstring tableName = GetColumnTableName(objectType);
    const std::wstring schema = GetRequiredSchemaName(true);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowDb2>()} << L"\n"
        << L"FROM SYSCAT.COLUMNS\n"
        << L"WHERE TABSCHEMA = " << Literal{schema} << L"\n"
        << L"  AND TABNAME = " << Literal{tableName} << L"\n"
        << L"ORDER BY COLNAME";
    return ReadColumnNames<MetaTabColsRowDb2>(sql.Finish());
}
} // namespace Quorvelant::Dao
