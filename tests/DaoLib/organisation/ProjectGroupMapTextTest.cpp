/*
 * Checks the SQL text built by the project-group map table and the object checkout table against a
 * recording statement. Lookups double apostrophes inside literals and compare descriptions
 * case-blind through UPPER. Deletes sort map rows into project ties, group ties and exact pairs
 * and join them with OR in one statement. A row with an absent key makes the call fail before any
 * statement is sent, and checkout calls never bind parameters.
 */
#include "../RecordingStatement.h"
#include "DaoLib/organisation/ObjCheckoutTable.h"
#include "DaoLib/organisation/ProGroMapTable.h"
#include "MapRows.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

TEST(ProjectGroupMapTextTest, LookUpsAndInsert)
{
    auto statement = std::make_shared<RecordingStatement>();
    ProGroMapTable table({L"dwh.", L";"}, statement);
    table.Insert(1, -2);
    table.GetAll();
    table.GetByGroupKeyAndProjectKey(1, 2);
    // Matching by description joins the project table, and the apostrophe in O'P is doubled inside
    // the literal.
    table.GetByGroupKeyAndProjectDescription(1, L"O'P");
    table.GetByGroupAndProjectDescriptions(L"O'G", L"p");
    const std::wstring select = L"SELECT pgm_group_key, pgm_project_key\n";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  L"INSERT INTO dwh.qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (1, -2);",
                  select + L"FROM dwh.qv_pro_gro_map;",
                  select + L"FROM dwh.qv_pro_gro_map\nWHERE pgm_group_key = 1\nAND pgm_project_key = 2;",
                  select
                      + L"  FROM dwh.qv_pro_gro_map\n  JOIN dwh.qv_obj_project ON op_project_key = pgm_project_key\n"
                        L"WHERE pgm_group_key = 1\n  AND UPPER(op_description) = UPPER('O''P');",
                  select
                      + L"  FROM dwh.qv_pro_gro_map\n  JOIN dwh.qv_obj_group ON og_group_key = pgm_group_key\n"
                        L"  JOIN dwh.qv_obj_project ON op_project_key = pgm_project_key\n"
                        L"WHERE UPPER(og_description) = UPPER('O''G')\n  AND UPPER(op_description) = UPPER('p');"}));
}

TEST(ProjectGroupMapTextTest, DeleteRemovesPairsOrAllTiesOfOneKey)
{
    // One delete scenario: the input rows and the exact statements expected, which is none when
    // there is nothing to delete.
    struct Case
    {
        std::string name;
        std::vector<ProGroMapTableRow> rows;
        std::vector<std::wstring> expected;
    };
    const std::wstring remove = L"DELETE FROM dwh.qv_pro_gro_map\nWHERE ";
    // A zero key stands for every tie of the other key: group 0 deletes all rows of that project,
    // and project 0 deletes all rows of that group. Both keys 0 delete nothing. In the last case
    // the projects come out as IN(6, 5) with the repeated 5 listed once, group 7 stands alone, and
    // the pair 3/4 becomes an exact match.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"all keys 0", {MapRow(0, 0)}, {}},
        {"one pair", {MapRow(3, 4)}, {remove + L"(pgm_group_key = 3 AND pgm_project_key = 4);"}},
        {"project and group ties, each key once",
         {MapRow(0, 5), MapRow(7, 0), MapRow(0, 6), MapRow(0, 5), MapRow(3, 4)},
         {remove
          + L"pgm_project_key IN(6, 5)\n   OR pgm_group_key IN(7)\n   OR (pgm_group_key = 3 AND "
            L"pgm_project_key = 4);"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto statement = std::make_shared<RecordingStatement>();
        ProGroMapTable({L"dwh.", L";"}, statement).DeleteByProjectOrGroupKeys(c.rows);
        EXPECT_EQ(statement->texts, c.expected);
    }
    auto statement = std::make_shared<RecordingStatement>();
    // A row with an absent group key makes the call throw. The first row is valid, so the empty
    // text list shows every key is read before anything is sent.
    EXPECT_EQ(ErrorOf([&] {
                  ProGroMapTable({L"dwh.", L";"}, statement)
                      .DeleteByProjectOrGroupKeys({MapRow(1, 2), MapRow(std::nullopt, 3)});
              }),
              "Can't access null object");
    EXPECT_TRUE(statement->texts.empty()) << "every key is read before the first statement";
}

TEST(ProjectGroupMapTextTest, CheckOutsKeepThePasswordOutOfTheirRows)
{
    auto statement = std::make_shared<RecordingStatement>();
    ObjCheckoutTable table({L"dw.", L""}, statement);
    table.GetByObjKey(5);
    // Object type 10 looks up the name in the index header table and 5 looks it up in the object
    // table; both compare case-blind.
    table.GetByObjectName(10, L"O'T");
    table.GetByObjectName(5, L"O'T");
    // With no rows recorded, the minimum check and the password read both report nothing found.
    EXPECT_FALSE(table.IsMinObjKeyNonZero());
    table.DeleteByObjKey(5);
    EXPECT_FALSE(table.GetCheckoutPassword(5));
    // The selected columns leave out oc_checkout_pwd, which only GetCheckoutPassword reads.
    const std::wstring select =
        L"SELECT oc_obj_key, oc_user_key, oc_checkout_date, oc_checkout_till, oc_checkout_by, "
        L"oc_checkout_reason, oc_checkout_contact, oc_checkout_flags\nFROM dw.qv_obj_checkout\n";
    EXPECT_EQ(statement->texts,
              (std::vector<std::wstring>{
                  select + L"WHERE oc_obj_key = 5",
                  select
                      + L"INNER JOIN dw.qv_index_header ON ih_obj_key = oc_obj_key\nWHERE UPPER(ih_table) = "
                        L"UPPER('O''T')",
                  select
                      + L"INNER JOIN dw.qv_obj_object ON oo_obj_key = oc_obj_key\nWHERE UPPER(oo_name) = "
                        L"UPPER('O''T')",
                  L"SELECT MIN(oc_obj_key)\nFROM dw.qv_obj_checkout\n",
                  L"DELETE FROM dw.qv_obj_checkout WHERE oc_obj_key = 5",
                  L"SELECT oc_checkout_pwd\nFROM dw.qv_obj_checkout\nWHERE oc_obj_key = 5"}));
    // Values are written into the text, so no parameter is bound.
    EXPECT_TRUE(statement->bound.empty());
}
