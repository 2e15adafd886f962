#include "DaoLib/olap/CubeDbTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
CubeDbTable::CubeDbTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(texts), std::move(statement), "CubeDbTable")
{
}

void CubeDbTable::WriteInsert(StatementText& sql, const wchar_t* newKey, const wchar_t* between,
                              const std::wstring& name, const std::wstring& description) const
{
    const wchar_t* now = CurrentTimestamp(GetDatabaseType());
    sql << L"INSERT INTO " << Table{L"qv_cube_db"} << L" (" << (newKey ? L"cdb_db_key, " : L"")
        << L"cdb_db_name, cdb_description, cdb_created, cdb_updated)" << between << L" VALUES (";
    if (newKey)
        sql << newKey << L", ";
    sql << Literal{name} << L", " << Literal{description} << L", " << now << L", " << now << L")";
}

RowSet<CubeDbTableRow> CubeDbTable::GetByDbName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<CubeDbTableRow>()} << L"\nFROM " << Table{L"qv_cube_db"} << L"\n"
        << L"WHERE UPPER(CAST(cdb_db_name AS VARCHAR(4000))) = UPPER(" << Literal{name} << L")";
    return RunQuery<CubeDbTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
