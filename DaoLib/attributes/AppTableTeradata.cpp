/*
 * Teradata insert run as one explicit transaction. It locks qv_app for writing, takes the largest
 * key plus one from GetNextAppKey, inserts the row with that key, then reads the key back through
 * FindAppKey. The lock comes before the read of the largest key, so the order of these steps must
 * not change. The result stays -1 when no key could be read.
 */
#include "DaoLib/attributes/AppTableTeradata.h"

#include "DaoLib/core/ExplicitTransaction.h"
#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// Two sessions that read the same largest key would insert the same key; the lock makes the second wait
// until the first has committed, and so read the first one's key.
std::int32_t AppTableTeradata::Insert(const std::wstring& identifier, const std::wstring& version,
                                      const std::wstring& name, const std::wstring& description,
                                      const std::wstring& status)
{
    // Stays -1 when the lambda leaves early, so a caller sees -1 rather than a key.
    std::int32_t result = -1;
    RunInExplicitTransaction(GetStatement(), DatabaseTeradata, GetStatementTerminator(), [&] {
        LockTableForWriting(GetStatement(), DatabaseTeradata, GetTablePrefix(), GetStatementTerminator(), L"qv_app");
        const std::int32_t key = GetNextAppKey();
        // Returning here ends the transaction body without inserting anything.
        if (key == -1)
            return;
        StatementText sql = NewStatementText();
        sql << L"INSERT INTO " << Table{L"qv_app"} << L" "
            << L"(ap_app_key, ap_identifier, ap_version, ap_name, ap_description, ap_status, ap_installed) "
            << L"VALUES " << L"(" << key << L", ";
        WriteTexts(sql, identifier, version, name, description, status);
        sql << L", CURRENT_TIMESTAMP)";
        RunStatement(GetStatement(), sql.Finish());
        // The new row holds the largest key in the table, so this look-up returns it even when
        // older rows share the texts in another letter case: inserting 42 gives 42.
        result = FindAppKey(identifier, version, name);
    });
    return result;
}

std::int32_t AppTableTeradata::GetNextAppKey()
{
    StatementText sql = NewStatementText();
    // COALESCE turns the NULL of an empty table into 0, so the first key is 1.
    sql << L"SELECT COALESCE(MAX(ap_app_key), 0) + 1 " << L"FROM " << Table{L"qv_app"};
    return ReadNumber(GetStatement(), sql.Finish());
}

std::int32_t AppTableTeradata::FindAppKey(const std::wstring& identifier, const std::wstring& version,
                                          const std::wstring& name)
{
    StatementText sql = NewStatementText();
    // Case-insensitive match on all three texts; COALESCE gives -1 when no row matches.
    sql << L"SELECT COALESCE(MAX(ap_app_key), -1) " << L"FROM " << Table{L"qv_app"} << L" "
        << L"WHERE UPPER(ap_identifier) = UPPER(" << Literal{identifier} << L") " << L"AND UPPER(ap_version) = UPPER("
        << Literal{version} << L") " << L"AND UPPER(ap_name) = UPPER(" << Literal{name} << L") ";
    return ReadNumber(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
