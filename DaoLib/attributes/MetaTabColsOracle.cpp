#include "DaoLib/attributes/MetaTabColsOracle.h"

#include "DaoLib/attributes/MetaTabColsRowOracle.h"

namespace Quorvelant::Dao
{
// The owner is the repository's schema, in upper case as Oracle keeps it; the connected user may see other owners' tables of the same names.
std::vector<int> MetaTabColsOracle::GetObjectTypesHavingColumn(const std::wstring& columnName)
{
    const std::wstring schema = GetSchemaName(true);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowOracle>()} << L"\n"
        << L"FROM ALL_TAB_COLUMNS\n"
        << L"WHERE OWNER = " << Literal{schema} << L"\n"
        << L"  AND TABLE_NAME IN (" << GetTableList() << L")\n"
        << L"ORDER BY COLUMN_NAME";
    return ReadObjectTypesHavingColumn<MetaTabColsRowOracle>(sql.Finish(), columnName);
}

std::vector<std::wstring> MetaTabColsOracle::GetColumnNamesByObjectType(int objectType)
{
    const std::wstring tableName = GetColumnTableName(objectType);
    const std::wstring schema = GetSchemaName(true);
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<MetaTabColsRowOracle>()} << L"\n"
        << L"FROM ALL_TAB_COLUMNS\n"
        << L"WHERE OWNER = " << Literal{schema} << L"\n"
        << L"  AND TABLE_NAME = " << Literal{tableName} << L"\n"
        << L"ORDER BY COLUMN_NAME";
    return ReadColumnNames<MetaTabColsRowOracle>(sql.Finish());
}
} // namespace Quorvelant::Dao
