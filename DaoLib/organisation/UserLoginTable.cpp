#include "DaoLib/organisation/UserLoginTable.h"

#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
UserLoginTable::UserLoginTable(std::pair<std::wstring, std::wstring> texts,
                               std::shared_ptr<Rdbms::IStatement> statementIn)
    : tablePrefix(std::move(texts.first)), statementTerminator(std::move(texts.second)),
      statement(std::move(statementIn))
{
    if (!statement)
        throw std::invalid_argument("UserLoginTable needs a statement");
}

RowSet<UserLoginTableRow> UserLoginTable::GetAll()
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<UserLoginTableRow>()} << L"\nFROM " << Table{L"qv_user_login"};
    return RunQuery<UserLoginTableRow>(statement, sql.Finish());
}

void UserLoginTable::WriteInsert(StatementText& sql, const wchar_t* columns, const wchar_t* outputClause,
                                 const wchar_t* keyValue, std::int32_t userKey, const std::wstring& dbUser,
                                 const std::wstring& osUser, const std::wstring& hostName,
                                 const std::wstring& macAddress)
{
    sql << L"INSERT INTO " << Table{L"qv_user_login"} << L" " << columns << outputClause << L"VALUES (" << keyValue
        << userKey << L", (SELECT ua_last_login FROM " << Table{L"qv_user_adm"} << L" WHERE ua_user_key = " << userKey
        << L"), " << Literal{dbUser} << L", " << Literal{osUser} << L", " << Literal{hostName} << L", "
        << Literal{macAddress} << L")";
}
} // namespace Quorvelant::Dao
