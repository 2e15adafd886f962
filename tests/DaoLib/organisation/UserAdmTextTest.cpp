/*
 * Checks the SQL each database variant of the user-administration table writes for inserting a
 * user and reading back the new key. It also covers updating a user by name and reading by key or
 * name. Apostrophes are doubled in every literal, and no parameter is bound. The variants differ
 * in how they return the generated key and how they write the current and login times.
 */
#include "../VariantTables.h"
#include "DaoLib/organisation/UserAdmTableDb2.h"
#include "DaoLib/organisation/UserAdmTableOracle.h"
#include "DaoLib/organisation/UserAdmTableSqlServer.h"
#include "DaoLib/organisation/UserAdmTableTeradata.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Builds the variant named by the string on the given recording statement.
std::shared_ptr<IUserAdmTable> Users(const std::string& variant, const std::shared_ptr<RecordingStatement>& statement)
{
    return MakeVariant<IUserAdmTable, UserAdmTableSqlServer, UserAdmTableDb2, UserAdmTableTeradata, UserAdmTableOracle>(
        variant, statement);
}

const std::wstring UserColumns = L"ua_user_key, ua_name, ua_initials, ua_settings, ua_version, ua_last_login";
} // namespace

TEST(UserAdmTextTest, EachVariantReadsTheKeyOfItsOwnInsertAndWritesItsOwnTime)
{
    const TIMESTAMP_STRUCT login{2021, 3, 4, 5, 6, 7, 0};
    // SQL Server collects the key through OUTPUT into a table variable, and Db2 selects it from
    // FINAL TABLE. Teradata inserts a NULL key under a write lock and reads it back by name and
    // initials in one transaction. Oracle takes nextval and then currval of the sequence. The
    // login time has three fractional digits on SQL Server and Teradata, seven on Db2, and goes
    // through TO_DATE on Oracle.
    const std::vector<std::pair<std::string, std::vector<std::wstring>>> cases{
        {"SqlServer",
         {L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_user_adm (ua_name, ua_initials, "
          L"ua_version, ua_last_login) OUTPUT INSERTED.ua_user_key INTO @keys VALUES ('O''Brien', 'o''b', '1''0', "
          L"GETDATE());\nSET NOCOUNT OFF;\nSELECT k FROM @keys;",
          L"UPDATE dbo.qv_user_adm SET     ua_initials = 'o''b',     ua_version = '1''0',     ua_last_login = "
          L"'2021-03-04 05:06:07.000' WHERE UPPER(ua_name) = UPPER('O''Brien');"}},
        {"Db2",
         {L"SELECT ua_user_key FROM FINAL TABLE (INSERT INTO DWH.qv_user_adm (ua_name, ua_initials, ua_version, "
          L"ua_last_login) VALUES ('O''Brien', 'o''b', '1''0', CURRENT TIMESTAMP));",
          L"UPDATE DWH.qv_user_adm SET     ua_initials = 'o''b',     ua_version = '1''0',     ua_last_login = "
          L"'2021-03-04 05:06:07.0000000' WHERE UPPER(ua_name) = UPPER('O''Brien');"}},
        {"Teradata",
         {L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_user_adm FOR WRITE;",
          L"INSERT INTO dwh.qv_user_adm (ua_user_key, ua_name, ua_initials, ua_version, ua_last_login) VALUES (NULL, "
          L"'O''Brien', 'o''b', '1''0', CURRENT_TIMESTAMP);",
          L"SELECT ua_user_key FROM dwh.qv_user_adm WHERE UPPER(ua_name) = UPPER('O''Brien') AND UPPER(ua_initials) = "
          L"UPPER('o''b');",
          L"END TRANSACTION;",
          L"UPDATE dwh.qv_user_adm SET     ua_initials = 'o''b',     ua_version = '1''0',     ua_last_login = "
          L"'2021-03-04 05:06:07.000' WHERE UPPER(ua_name) = UPPER('O''Brien');"}},
        {"Oracle",
         {L"INSERT INTO dw.qv_user_adm (ua_user_key, ua_name, ua_initials, ua_version, ua_last_login) VALUES "
          L"(dw.qv_user_adm_seq.nextval, 'O''Brien', 'o''b', '1''0', SYSDATE)",
          L"SELECT dw.qv_user_adm_seq.currval FROM dual",
          L"UPDATE dw.qv_user_adm SET     ua_initials = 'o''b',     ua_version = '1''0',     ua_last_login = "
          L"TO_DATE('2021-03-04 05:06:07', 'yyyy-mm-dd hh24:mi:ss') WHERE UPPER(ua_name) = UPPER('O''Brien')"}},
    };
    for (const auto& [variant, expected] : cases)
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        // The one recorded row supplies the key 41 that the first Insert returns.
        statement->rows = {41};
        auto users = Users(variant, statement);
        EXPECT_EQ(users->Insert(L"O'Brien", L"o'b", L"1'0"), 41);
        EXPECT_TRUE(users->UpdateByName(L"O'Brien", L"o'b", L"1'0", login));
        EXPECT_EQ(statement->texts, expected);
        // The second Insert gets no key back and returns -1.
        EXPECT_EQ(users->Insert(L"O'Brien", L"o'b", L"1'0"), -1) << "no key came back";
        EXPECT_TRUE(statement->bound.empty());
    }
}

TEST(UserAdmTextTest, Reads)
{
    auto statement = std::make_shared<RecordingStatement>();
    auto users = Users("Teradata", statement);
    users->GetByUserKey(-7);
    users->GetByName(L"o'brien");
    // An empty key list sends no statement. The other list keeps its order and the repeated 7,
    // with no spaces between keys.
    EXPECT_TRUE(users->GetByUserKeys({}).empty());
    EXPECT_TRUE(users->GetByUserKeys({7, 3, 7}).empty());
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SELECT " + UserColumns + L"\nFROM dwh.qv_user_adm\nWHERE ua_user_key = -7;",
                  L"SELECT " + UserColumns + L"\nFROM dwh.qv_user_adm\nWHERE UPPER(ua_name) = UPPER('o''brien');",
                  L"SELECT " + UserColumns + L"\nFROM dwh.qv_user_adm\nWHERE ua_user_key IN (7,3,7);"}));
}
