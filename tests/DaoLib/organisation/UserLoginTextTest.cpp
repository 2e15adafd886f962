/*
 * Checks the exact SQL that the SQL Server, Oracle and Teradata user-login tables send for one
 * login insert, and that each returns the key it reads back. All three tables share one recording
 * statement, so its texts list holds every statement in call order and a single comparison covers
 * all three dialects.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/UserLoginTableOracle.h"
#include "DaoLib/organisation/UserLoginTableSqlServer.h"
#include "DaoLib/organisation/UserLoginTableTeradata.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(UserLoginTextTest, EachVariantReadsTheNewKeyFromItsInsert)
{
    auto statement = std::make_shared<RecordingStatement>();
    // Each Insert returns the next of these values as its new key, so the three variants, called
    // in this order, get 7, 8 and 9.
    statement->rows = {7, 8, 9};
    EXPECT_EQ(UserLoginTableSqlServer({L"dbo.", L";"}, statement).Insert(12, L"db", L"os", L"O'Host", L"aa:bb"), 7);
    // The second member of the text pair is the statement terminator: Oracle gets an empty one, so
    // its texts below end without a semicolon.
    EXPECT_EQ(UserLoginTableOracle({L"dw.", L""}, statement).Insert(12, L"db", L"os", L"O'Host", L"aa:bb"), 8);
    EXPECT_EQ(UserLoginTableTeradata({L"dwh.", L";"}, statement).Insert(12, L"db", L"os", L"O'Host", L"aa:bb"), 9);
    UserLoginTableTeradata({L"dwh.", L";"}, statement).GetAll();
    const std::wstring columns = L"(ul_login_key, ul_user_key, ul_login_ts, ul_db_user, ul_os_user, ul_host_name, "
                                 L"ul_mac_address) ";
    // Shared end of each VALUES list: the login time is read by subquery from the user's
    // ua_last_login row under the same prefix, and the host name O'Host appears with its quote
    // doubled.
    const auto tail = [](const std::wstring& prefix) {
        return L"12, (SELECT ua_last_login FROM " + prefix
               + L"qv_user_adm WHERE ua_user_key = 12), 'db', 'os', 'O''Host', 'aa:bb')";
    };
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"SET NOCOUNT ON;\nDECLARE @keys TABLE (k INT);\nINSERT INTO dbo.qv_user_login (ul_user_key, "
                  L"ul_login_ts, ul_db_user, ul_os_user, ul_host_name, ul_mac_address) OUTPUT INSERTED.ul_login_key "
                  L"INTO @keys VALUES ("
                      + tail(L"dbo.") + L";\nSET NOCOUNT OFF;\nSELECT k FROM @keys;",
                  L"INSERT INTO dw.qv_user_login " + columns + L"VALUES (dw.qv_user_login_seq.nextval, " + tail(L"dw."),
                  L"SELECT dw.qv_user_login_seq.currval FROM dual",
                  // Every login of a user on one host holds the same texts: the newest of them is this one.
                  L"BEGIN TRANSACTION;", L"LOCKING TABLE dwh.qv_user_login FOR WRITE;",
                  L"INSERT INTO dwh.qv_user_login " + columns + L"VALUES (NULL, " + tail(L"dwh.") + L";",
                  L"SELECT COALESCE(MAX(ul_login_key), -1) FROM dwh.qv_user_login WHERE ul_user_key = 12 AND "
                  L"UPPER(ul_db_user) = UPPER('db') AND UPPER(ul_os_user) = UPPER('os') AND UPPER(ul_host_name) = "
                  L"UPPER('O''Host') AND UPPER(ul_mac_address) = UPPER('aa:bb');",
                  L"END TRANSACTION;",
                  L"SELECT ul_login_key, ul_user_key, ul_login_ts, ul_db_user, ul_os_user, ul_host_name, "
                  L"ul_mac_address\nFROM dwh.qv_user_login;"}));
}
