#include "DaoLib/attributes/MetaTabColsOracle.h"

#include "DaoLib/attributes/MetaTabColsRowOracle.h"

namespace Quorvelant::Dao
{
namespace
{
// The owner is the repository's schema, in upper case as Oracle keeps a plain name; the connected user may see
// other owners' tables of the same names. Without a schema the repository is the connected user's own.
void WriteCatalogue(StatementText& sql, const std::wstring& schema)
{
    if (schema.empty())
        sql << L"FROM USER_TAB_COLUMNS\nWHERE ";
    else
        sql << L"FROM ALL_TAB_COLUMNS\nWHERE OWNER = " << Literal{schema} << L"\n  AND ";
}
} // namespace

std::vector<int> MetaTabColsOracle::GetObjectTypesHavingColumn(const std::wstring& columnName)
{
    const std::wstring schema = GetSchemaName(true);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowOracle>()} << L"\n";
    WriteCatalogue(sql, schema);
    sql << L"TABLE_NAME IN (" << GetTableList() << L")\n" << L"ORDER BY COLUMN_NAME";
    return ReadObjectTypesHavingColumn<MetaTabColsRowOracle>(sql.Finish(), columnName);
}

std::vector<std::wstring> MetaTabColsOracle::GetColumnNamesByObjectType(int objectType)
{
    const std::wstring tableName = GetColumnTableName(objectType);
    const std::wstring schema = GetSchemaName(true);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowOracle>()} << L"\n";
    WriteCatalogue(sql, schema);
    sql << L"TABLE_NAME = " << Literal{tableName} << L"\n" << L"ORDER BY COLUMN_NAME";
    return ReadColumnNames<MetaTabColsRowOracle>(sql.Finish());
}
} // namespace Quorvelant::Dao
