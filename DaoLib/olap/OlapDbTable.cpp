#include "DaoLib/olap/OlapDbTable.h"

#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
OlapDbTable::OlapDbTable(std::pair<std::wstring, std::wstring> texts, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(texts), std::move(statement), "OlapDbTable")
{
}

void OlapDbTable::WriteInsert(StatementText& sql, const wchar_t* newKey, const wchar_t* between,
                              const std::wstring& name, const std::wstring& description) const
{
    const wchar_t* now = CurrentTimestamp(GetDatabaseType());
    sql << L"INSERT INTO " << Table{L"qv_olap_db"} << L" (" << (newKey ? L"odb_db_key, " : L"")
        << L"odb_db_name, odb_description, odb_created, odb_updated)" << between << L" VALUES (";
    if (newKey)
        sql << newKey << L", ";
    sql << Literal{name} << L", " << Literal{description} << L", " << now << L", " << now << L")";
}

RowSet<OlapDbTableRow> OlapDbTable::GetByDbKey(std::int32_t dbKey)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDbTableRow>()} << L"\nFROM " << Table{L"qv_olap_db"}
        << L"\nWHERE odb_db_key = " << dbKey;
    return RunQuery<OlapDbTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<OlapDbTableRow> OlapDbTable::GetByDbName(const std::wstring& name)
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<OlapDbTableRow>()} << L"\nFROM " << Table{L"qv_olap_db"} << L"\n"
        << GetNameComparison() << Literal{name} << L")";
    return RunQuery<OlapDbTableRow>(GetSharedStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
