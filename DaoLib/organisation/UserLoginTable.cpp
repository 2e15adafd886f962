/*
 * Reads and inserts rows of qv_user_login. GetAll selects every row through the shared statement.
 * InsertReadingNewKey hands InsertWithNewKey the table, key column, sequence name, column list and
 * two writers: one for the values and one for the query that reads the new key back. The SQL
 * Server and Teradata variants reach it through Insert, while the Oracle variant uses its own
 * sequence statements.
 */
#include "DaoLib/organisation/UserLoginTable.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

#include <stdexcept>

namespace Quorvelant::Dao
{
UserLoginTable::UserLoginTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "UserLoginTable")
{
}

RowSet<UserLoginTableRow> UserLoginTable::GetAll()
{
    StatementText sql = NewStatementText();
    // The column list comes from UserLoginTableRow, so each result row binds in that row's order.
    sql << L"SELECT " << Columns{GetSelectColumnList<UserLoginTableRow>()} << L"\nFROM " << Table{L"qv_user_login"};
    return RunQuery<UserLoginTableRow>(GetSharedStatement(), sql.Finish());
}

// Every login of one user on one host holds the same texts, so Teradata's read-back takes the largest key
// among them; under the lock of the insert's transaction no other session adds one meanwhile.
std::int32_t UserLoginTable::InsertReadingNewKey(DatabaseType repositoryType, std::int32_t userKey,
                                                 const std::wstring& dbUser, const std::wstring& osUser,
                                                 const std::wstring& hostName, const std::wstring& macAddress)
{
    return InsertWithNewKey(GetStatement(), repositoryType, GetTablePrefix(), GetStatementTerminator(),
                            {L"qv_user_login", L"ul_login_key", L"qv_user_login_seq",
                             L"ul_user_key, ul_login_ts, ul_db_user, ul_os_user, ul_host_name, ul_mac_address",
                             [&](StatementText& sql) {
                                 // The login time is not the current time but the user's
                                 // ua_last_login, read by a subquery; with no qv_user_adm row for
                                 // userKey, the subquery gives NULL.
                                 sql << userKey << L", (SELECT ua_last_login FROM " << Table{L"qv_user_adm"}
                                     << L" WHERE ua_user_key = " << userKey << L"), " << Literal{dbUser} << L", "
                                     << Literal{osUser} << L", " << Literal{hostName} << L", " << Literal{macAddress};
                             },
                             [&](StatementText& sql) {
                                 // The match on all four texts ignores letter case; COALESCE makes
                                 // the query give -1 instead of NULL when no login matches.
                                 sql << L"SELECT COALESCE(MAX(ul_login_key), -1) FROM " << Table{L"qv_user_login"}
                                     << L" WHERE ul_user_key = " << userKey << L" AND UPPER(ul_db_user) = UPPER("
                                     << Literal{dbUser} << L") AND UPPER(ul_os_user) = UPPER(" << Literal{osUser}
                                     << L") AND UPPER(ul_host_name) = UPPER(" << Literal{hostName}
                                     << L") AND UPPER(ul_mac_address) = UPPER(" << Literal{macAddress} << L")";
                             }});
}
} // namespace Quorvelant::Dao
