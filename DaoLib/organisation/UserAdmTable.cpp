/*
 * Reads and writes user records in qv_user_adm. Insert hands the table, key column, sequence,
 * column list and two callbacks to InsertWithNewKey. One callback writes the values with the
 * current time in the dialect, and the other writes a select that finds the new key by name and
 * initials. The reads share the SelectUsers prefix. UpdateByName rewrites initials, version and
 * last login for the user matched by name. Every dialect choice goes through the variant's
 * GetDatabaseType.
 */
#include "DaoLib/organisation/UserAdmTable.h"

#include "DaoLib/core/ChangeStatements.h"
#include "DaoLib/core/DialectLiterals.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
namespace
{
// Digits of the second in each dialect's last-login literal (Oracle's has none).
int FractionWidth(DatabaseType type)
{
    return type == DatabaseDb2 ? 7 : 3;
}
} // namespace

UserAdmTable::UserAdmTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement)
    : RepositoryTable(std::move(context), std::move(statement), "UserAdmTable")
{
}

std::int32_t UserAdmTable::Insert(const std::wstring& name, const std::wstring& initials, const std::wstring& version)
{
    // The callbacks capture the arguments by reference, which only holds because they run inside
    // this call.
    return InsertWithNewKey(
        GetStatement(), GetDatabaseType(), GetTablePrefix(), GetStatementTerminator(),
        {L"qv_user_adm", L"ua_user_key", L"qv_user_adm_seq", L"ua_name, ua_initials, ua_version, ua_last_login",
         [&](StatementText& sql) {
             sql << Literal{name} << L", " << Literal{initials} << L", " << Literal{version} << L", "
                 << CurrentTimestamp(GetDatabaseType());
         },
         [&](StatementText& sql) {
             // The new key is found again by name and initials, both compared ignoring case.
             sql << L"SELECT ua_user_key FROM " << Table{L"qv_user_adm"} << L" WHERE UPPER(ua_name) = UPPER("
                 << Literal{name} << L") AND UPPER(ua_initials) = UPPER(" << Literal{initials} << L")";
         }});
}

// The text ends with a newline and no WHERE, so each reader appends its own condition.
StatementText UserAdmTable::SelectUsers() const
{
    StatementText sql = NewStatementText();
    sql << L"SELECT " << Columns{GetSelectColumnList<UserAdmTableRow>()} << L"\nFROM " << Table{L"qv_user_adm"}
        << L"\n";
    return sql;
}

RowSet<UserAdmTableRow> UserAdmTable::GetByUserKey(std::int32_t userKey)
{
    StatementText sql = SelectUsers();
    sql << L"WHERE ua_user_key = " << userKey;
    return RunQuery<UserAdmTableRow>(GetSharedStatement(), sql.Finish());
}

RowSet<UserAdmTableRow> UserAdmTable::GetByName(const std::wstring& name)
{
    StatementText sql = SelectUsers();
    sql << L"WHERE UPPER(ua_name) = UPPER(" << Literal{name} << L")";
    return RunQuery<UserAdmTableRow>(GetSharedStatement(), sql.Finish());
}

std::vector<std::pair<std::int32_t, std::wstring>>
UserAdmTable::GetByUserKeys(const std::vector<std::int32_t>& userKeys)
{
    std::vector<std::pair<std::int32_t, std::wstring>> users;
    // An empty list returns at once, with no query, since "IN ()" is not valid SQL.
    if (userKeys.empty())
        return users;
    StatementText sql = SelectUsers();
    sql << L"WHERE ua_user_key IN (";
    for (std::size_t i = 0; i < userKeys.size(); ++i)
    {
        if (i > 0)
            sql << L",";
        sql << userKeys[i];
    }
    sql << L")";
    // Pairs come in the database's row order, not in key order. Keys with no row are left out, and
    // a key listed twice yields one pair.
    for (UserAdmTableRow& row : RunQuery<UserAdmTableRow>(GetSharedStatement(), sql.Finish()))
        users.emplace_back(static_cast<std::int32_t>(row.ua_user_key.GetValue()),
                           Rdbms::WideColumnToWString(row.ua_name));
    return users;
}

bool UserAdmTable::UpdateByName(const std::wstring& name, const std::wstring& initials, const std::wstring& version,
                                const TIMESTAMP_STRUCT& lastLogin)
{
    const std::optional<TIMESTAMP_STRUCT> login = lastLogin;
    StatementText sql = NewStatementText();
    // The name is compared ignoring case, so "ADA" updates the row named "Ada". The last login is
    // written with Db2's seven fraction digits or three elsewhere.
    sql << L"UPDATE " << Table{L"qv_user_adm"} << L" SET     ua_initials = " << Literal{initials}
        << L",     ua_version = " << Literal{version} << L",     ua_last_login = "
        << TimestampValue{GetDatabaseType(), login, FractionWidth(GetDatabaseType())}
        << L" WHERE UPPER(ua_name) = UPPER(" << Literal{name} << L")";
    return RunChangeStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
