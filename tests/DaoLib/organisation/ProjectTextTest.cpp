/*
 * Checks the SQL text the four database variants of the project table produce for inserts,
 * lookups, activation flags and deletes. The variants differ in the current-time expression for
 * op_create_date, in the terminator, and in the trimming used to match descriptions. The key-list
 * methods split rows by their active flag and list each key once. A row with an absent key makes
 * the call throw before any text is recorded.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/ObjProjectTableDb2.h"
#include "DaoLib/organisation/ObjProjectTableOracle.h"
#include "DaoLib/organisation/ObjProjectTableSqlServer.h"
#include "DaoLib/organisation/ObjProjectTableTeradata.h"
#include "ProjectRows.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(ProjectTextTest, InsertsAndLookUps)
{
    auto statement = std::make_shared<RecordingStatement>();
    // The bool becomes 'Y' or 'N', and each variant stamps the create date with its own
    // current-time expression.
    ObjProjectTableDb2({L"DWH.", L";"}, statement).Insert(1, L"O'P", true);
    ObjProjectTableOracle({L"dw.", L""}, statement).Insert(1, L"p", false);
    ObjProjectTableSqlServer({L"dbo.", L";"}, statement).Insert(1, L"p", true);
    ObjProjectTableTeradata teradata({L"dwh.", L";"}, statement);
    ObjProjectTableSqlServer sqlServer({L"dbo.", L";"}, statement);
    teradata.Insert(-1, L"", false);
    // The argument picks the order: absent sorts by description, 0 by key ascending and 2 by key
    // descending.
    teradata.GetAll(std::nullopt);
    teradata.GetAll(0);
    teradata.GetAll(2);
    teradata.GetByDescription(L"O'P");
    // Finds active projects missing from the group map. Teradata trims only the column, so the
    // trailing space stays in the literal, while SQL Server trims and uppercases both sides.
    teradata.GetActiveUngroupedByDescription(L"O'P ");
    sqlServer.GetActiveUngroupedByDescription(L"O'P ");
    const std::wstring insert = L"qv_obj_project (op_project_key, op_description, op_active, op_create_date) VALUES (";
    const std::wstring select = L"SELECT op_project_key, op_description, op_active\nFROM ";
    const std::wstring ungrouped = L"qv_obj_project\nWHERE NOT EXISTS ( SELECT 1 FROM ";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"INSERT INTO DWH." + insert + L"1, 'O''P', 'Y', CURRENT TIMESTAMP);",
                  L"INSERT INTO dw." + insert + L"1, 'p', 'N', SYSDATE)",
                  L"INSERT INTO dbo." + insert + L"1, 'p', 'Y', GETDATE());",
                  L"INSERT INTO dwh." + insert + L"-1, '', 'N', CURRENT_TIMESTAMP);",
                  select + L"dwh.qv_obj_project\nORDER BY op_description;",
                  select + L"dwh.qv_obj_project\nORDER BY op_project_key ASC;",
                  select + L"dwh.qv_obj_project\nORDER BY op_project_key DESC;",
                  select + L"dwh.qv_obj_project\nWHERE op_description = 'O''P';",
                  select + L"dwh." + ungrouped
                      + L"dwh.qv_pro_gro_map WHERE pgm_project_key = op_project_key ) AND op_active = 'Y' AND "
                        L"UPPER(TRIM(BOTH FROM op_description)) = UPPER('O''P ');",
                  select + L"dbo." + ungrouped
                      + L"dbo.qv_pro_gro_map WHERE pgm_project_key = op_project_key ) AND op_active = 'Y' AND "
                        L"LTRIM(RTRIM(UPPER(op_description))) = LTRIM(RTRIM(UPPER('O''P ')));"}));
}

TEST(ProjectTextTest, FlagsAndDeletesByKeyLists)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjProjectTableSqlServer table({L"dbo.", L";"}, statement);
    // Mixed flags give one UPDATE per flag wrapped in a transaction. A single flag gives one bare
    // UPDATE, and an empty list sends nothing.
    table.SetActiveByProjectKeys({ProjectRow(1, true), ProjectRow(2, false), ProjectRow(3, true)});
    table.SetActiveByProjectKeys({ProjectRow(2, false)});
    table.SetActiveByProjectKeys({});
    // Key 5 appears twice but is listed once, as IN(6, 5).
    table.DeleteByProjectKeys({ProjectRow(5, true), ProjectRow(6, true), ProjectRow(5, false)});
    table.DeleteByProjectKeys({});
    EXPECT_EQ(
        statement->texts,
        (std::vector<std::wstring>{
            L"BEGIN TRANSACTION;", L"UPDATE dbo.qv_obj_project\nSET op_active = 'Y'\nWHERE op_project_key IN(1, 3);",
            L"UPDATE dbo.qv_obj_project\nSET op_active = 'N'\nWHERE op_project_key IN(2);", L"COMMIT TRANSACTION;",
            L"UPDATE dbo.qv_obj_project\nSET op_active = 'N'\nWHERE op_project_key IN(2);",
            L"DELETE FROM dbo.qv_obj_project\nWHERE op_project_key IN(6, 5);"}));

    statement->texts.clear();
    // The valid first row sends nothing either, which shows every key is checked before any
    // statement.
    EXPECT_EQ(ErrorOf([&] {
                  table.SetActiveByProjectKeys({ProjectRow(1, true), ProjectRow(std::nullopt, false)});
              }),
              "Can't access null object");
    EXPECT_EQ(ErrorOf([&] {
                  table.DeleteByProjectKeys({ProjectRow(1, true), ProjectRow(std::nullopt, false)});
              }),
              "Can't access null object");
    EXPECT_TRUE(statement->texts.empty());
}
