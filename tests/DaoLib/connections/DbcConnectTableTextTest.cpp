/*
 * Pins the exact SQL each DbcConnectTable operation writes, using a RecordingStatement that keeps
 * every text sent and every value bound. Cases holds one entry per operation, with the texts that
 * operation must produce. The main test runs each entry against a fresh table with prefix "dwh."
 * and terminator ";", and also checks that no binding is left behind. The remaining tests cover an
 * empty terminator, passwords sent as markers rather than text, and a count read from a queued
 * row.
 */
#include "../RecordingStatement.h"
#include "DaoLib/connections/DbcConnectTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Lists every column in the order the table selects and copies them: 23 named columns, then
// dc_doc_1 through dc_doc_16, then the last three. There is no trailing comma, so the list can be
// embedded as it stands.
std::wstring Cols()
{
    std::wstring cols = L"dc_obj_key, dc_name, dc_type, dc_method, dc_host_id, dc_dblink_id, dc_database_id, "
                        L"dc_odbc_source, dc_extract_userid, dc_extract_pwd, dc_admin_userid, dc_admin_pwd, "
                        L"dc_work_dir, dc_database_home, dc_pre_login_act, dc_login_prompt, dc_password_prompt, "
                        L"dc_post_login_act, dc_command_prompt, dc_telnet_attributes, dc_attributes, "
                        L"dc_connect_string, dc_server, ";
    for (int i = 1; i <= 16; ++i)
        cols += L"dc_doc_" + std::to_wstring(i) + L", ";
    return cols + L"dc_wizard_set_key, dc_db_type_ind, dc_authentication";
}

// operation labels the case in failure output, and run calls one method on the table. expected is
// the full sequence of texts that call must send, and is empty when it must send none.
struct Case
{
    std::string operation;
    std::function<void(IDbcConnectTable&)> run;
    std::vector<std::wstring> expected;
};

std::vector<Case> Cases()
{
    const std::wstring select = L"SELECT " + Cols() + L" FROM dwh.qv_dbc_connect";
    // In an INSERT or UPDATE, each optional column is preceded by a newline and four spaces, both
    // in the column list and in the values. The mandatory key and name are not.
    const std::wstring p = L"\n    ";
    IDbcConnectTable::OptionalColumns typeAndDb;
    typeAndDb.type = L"D";
    typeAndDb.dbTypeInd = 2;
    IDbcConnectTable::OptionalColumns doc12;
    doc12.doc12 = L"It's documented";
    IDbcConnectTable::OptionalColumns wizardSet;
    wizardSet.wizardSetKey = 5;
    // Any text containing a quote, such as O'Brien, is written with the quote doubled, 'O''Brien'.
    // Keys are written as plain numbers, negative ones included, like -1 and -3.
    return {
        {"Insert without optional columns",
         [](IDbcConnectTable& t) { t.Insert(7, L"O'Brien", {}); },
         {L"INSERT INTO dwh.qv_dbc_connect (dc_obj_key, dc_name) VALUES (7, 'O''Brien');"}},
        {"Insert with type and database type",
         [typeAndDb](IDbcConnectTable& t) { t.Insert(7, L"Dw", typeAndDb); },
         {L"INSERT INTO dwh.qv_dbc_connect (dc_obj_key, dc_name, " + p + L"dc_type, " + p
          + L"dc_db_type_ind) VALUES (7, 'Dw', " + p + L"'D', " + p + L"2);"}},
        {"Insert with doc 12",
         [doc12](IDbcConnectTable& t) { t.Insert(-1, L"x", doc12); },
         {L"INSERT INTO dwh.qv_dbc_connect (dc_obj_key, dc_name, " + p + L"dc_doc_12) VALUES (-1, 'x', " + p
          + L"'It''s documented');"}},
        {"GetAll", [](IDbcConnectTable& t) { t.GetAll(); }, {select + L" ;"}},
        {"GetByObjKey", [](IDbcConnectTable& t) { t.GetByObjKey(-3); }, {select + L" WHERE dc_obj_key = -3;"}},
        {"GetByName",
         [](IDbcConnectTable& t) { t.GetByName(L"O'Brien"); },
         {select + L" WHERE UPPER(dc_name) = UPPER('O''Brien');"}},
        {"GetByTypes",
         [](IDbcConnectTable& t) {
             // GetByTypes writes its letters sorted, whatever order they arrive in. The quote
             // sorts before D and O, giving ('''','D','O').
             t.GetByTypes({L"O", L"D", L"'"});
         },
         {select + L" WHERE dc_type IN ('''','D','O');"}},
        {"GetByTypes of none", [](IDbcConnectTable& t) { t.GetByTypes({}); }, {select + L" WHERE dc_type IN (NULL);"}},
        {"GetByWizardSetKey",
         [](IDbcConnectTable& t) { t.GetByWizardSetKey(5); },
         {select + L" WHERE dc_wizard_set_key = 5;"}},
        {"GetByNameTypeAndDbType",
         [](IDbcConnectTable& t) { t.GetByNameTypeAndDbType(L"O'Brien", 2); },
         {select
          + L" WHERE UPPER(dc_name) = UPPER('O''Brien') AND dc_db_type_ind = 2 AND (dc_type = 'D' OR "
            L"dc_type = 'O' OR dc_type = 'M');"}},
        {"GetByTypesOrderedByName",
         [](IDbcConnectTable& t) {
             // GetByTypesOrderedByName keeps the given order instead, writing ('O','D','''').
             t.GetByTypesOrderedByName({L"O", L"D", L"'"});
         },
         {select + L" WHERE dc_type IN ('O','D','''') ORDER BY dc_name;"}},
        {"CountByWizardSetKey",
         [](IDbcConnectTable& t) { t.CountByWizardSetKey(5); },
         {L"SELECT COUNT(dc_obj_key) FROM dwh.qv_dbc_connect WHERE dc_wizard_set_key = 5;"}},
        {"GetDataWarehouseConnections",
         [](IDbcConnectTable& t) { t.GetDataWarehouseConnections(); },
         {select + L" WHERE dc_attributes LIKE '%DataWarehouse;%';"}},
        {"UpdateByObjKey of nothing", [](IDbcConnectTable& t) { t.UpdateByObjKey(7, {}); }, {}},
        {"UpdateByObjKey",
         [wizardSet](IDbcConnectTable& t) { t.UpdateByObjKey(7, wizardSet); },
         {L"UPDATE dwh.qv_dbc_connect SET " + p + L"dc_wizard_set_key = 5 WHERE dc_obj_key = 7;"}},
        {"Rename",
         [](IDbcConnectTable& t) { t.Rename(L"O'Old", L"O'New"); },
         {L"UPDATE dwh.qv_dbc_connect SET dc_name = 'O''New' WHERE UPPER(dc_name) = UPPER('O''Old');"}},
        {"CopyToVersion",
         [](IDbcConnectTable& t) { t.CopyToVersion(3, 7); },
         {L"INSERT INTO dwh.qv_dbc_connect_v (dc_version_no, " + Cols() + L") SELECT 3, " + Cols()
          + L" FROM dwh.qv_dbc_connect WHERE dc_obj_key = 7;"}},
        {"ClearWizardSetKey",
         [](IDbcConnectTable& t) { t.ClearWizardSetKey(5); },
         {L"UPDATE dwh.qv_dbc_connect SET dc_wizard_set_key = NULL WHERE dc_wizard_set_key = 5;"}},
        {"DeleteByObjKey",
         [](IDbcConnectTable& t) { t.DeleteByObjKey(7); },
         {L"DELETE FROM dwh.qv_dbc_connect WHERE dc_obj_key = 7;"}},
    };
}
} // namespace

TEST(DbcConnectTableTextTest, EachOperationWritesItsText)
{
    // Each case gets its own RecordingStatement and table, so texts from one case never reach
    // another case's expectations.
    for (const Case& c : Cases())
    {
        // Any failure below is reported with the case's operation name.
        SCOPED_TRACE(c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        DbcConnectTable table({L"dwh.", L";"}, statement);
        c.run(table);
        EXPECT_EQ(statement->texts, c.expected);
        // bound must be empty after each call: whatever an operation binds is released before it
        // returns, including for cases that bind nothing.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

TEST(DbcConnectTableTextTest, OracleTextsEndWithoutTerminator)
{
    auto statement = std::make_shared<RecordingStatement>();
    // With an empty terminator the text ends at its last clause, with neither a space nor a
    // semicolon added.
    DbcConnectTable table({L"dw.", L""}, statement);
    table.DeleteByObjKey(7);
    EXPECT_EQ(statement->texts, std::vector<std::wstring>{L"DELETE FROM dw.qv_dbc_connect WHERE dc_obj_key = 7"});
}

TEST(DbcConnectTableTextTest, PasswordsNeverStandInTheText)
{
    auto statement = std::make_shared<RecordingStatement>();
    DbcConnectTable table({L"dwh.", L";"}, statement);
    IDbcConnectTable::OptionalColumns columns;
    columns.extractUserid = L"loader";
    columns.extractPwd = L"Extract-s3cret";
    columns.adminPwd = L"Admin-s3cret";
    // Insert and update get the same columns. The user id is written inline as quoted text, while
    // each password becomes a ? marker, so neither secret appears in the recorded texts.
    table.Insert(7, L"Src", columns);
    table.UpdateByObjKey(7, columns);
    const std::wstring p = L"\n    ";
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{L"INSERT INTO dwh.qv_dbc_connect (dc_obj_key, dc_name, " + p + L"dc_extract_userid, "
                                       + p + L"dc_extract_pwd, " + p + L"dc_admin_pwd) VALUES (7, 'Src', " + p
                                       + L"'loader', " + p + L"?, " + p + L"?);",
                                   L"UPDATE dwh.qv_dbc_connect SET " + p + L"dc_extract_userid = 'loader', " + p
                                       + L"dc_extract_pwd = ?, " + p + L"dc_admin_pwd = ? WHERE dc_obj_key = 7;"}));
}

TEST(DbcConnectTableTextTest, CountsReadTheirNumberOrZero)
{
    auto statement = std::make_shared<RecordingStatement>();
    DbcConnectTable table({L"dwh.", L";"}, statement);
    // One row with the value 3 is queued. The first count reads it, and the second, finding no
    // row, returns 0 instead of failing.
    statement->rows = {3};
    EXPECT_EQ(table.CountByWizardSetKey(5), 3);
    EXPECT_EQ(table.CountByWizardSetKey(5), 0) << "no row";
    EXPECT_TRUE(statement->bound.empty());
}
