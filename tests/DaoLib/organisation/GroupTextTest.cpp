/*
 * Compares the SQL texts that each database variant of the group table records for inserts,
 * updates, look-ups, member queries and key-list writes. Groups builds a variant by name over a
 * RecordingStatement. Check runs every Case against a fresh Teradata table and also requires that
 * nothing was bound, so all values appear inline with quotes doubled. Members, GroupMap and
 * Projects are the shared pieces of the member query. Each member case appends to Members the
 * joins and conditions that its keys and filter call for.
 */
#include "../VariantTables.h"
#include "DaoLib/organisation/ObjGroupTableDb2.h"
#include "DaoLib/organisation/ObjGroupTableOracle.h"
#include "DaoLib/organisation/ObjGroupTableSqlServer.h"
#include "DaoLib/organisation/ObjGroupTableTeradata.h"
#include "GroupRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// MakeVariant chooses one of the four classes by the names the tests pass: SqlServer, Db2,
// Teradata or Oracle.
std::shared_ptr<IObjGroupTable> Groups(const std::string& variant, const std::shared_ptr<RecordingStatement>& statement)
{
    return MakeVariant<IObjGroupTable, ObjGroupTableSqlServer, ObjGroupTableDb2, ObjGroupTableTeradata,
                       ObjGroupTableOracle>(variant, statement);
}

// name labels failures through SCOPED_TRACE. expected lists the texts in the order run must send
// them, and an empty list means nothing may be sent.
struct Case
{
    std::string name;
    std::function<void(IObjGroupTable&)> run;
    std::vector<std::wstring> expected;
};

// Each case on the Teradata variant (prefix "dwh.", terminator ";").
void Check(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new statement per case keeps the texts of earlier cases out of the comparison.
        auto statement = std::make_shared<RecordingStatement>();
        c.run(*Groups("Teradata", statement));
        EXPECT_EQ(statement->texts, c.expected);
        EXPECT_TRUE(statement->bound.empty());
    }
}

// The SELECT DISTINCT head of every member query. Its trailing newline lets a join, a WHERE clause
// or just the terminator follow.
const std::wstring Members = L"SELECT DISTINCT oo_obj_key, oo_type_key, oo_name, opm_job_key, wjc_name, "
                             L"opm_parameter_name\nFROM dwh.qv_obj_pro_map\nLEFT JOIN dwh.qv_obj_object\n  ON "
                             L"oo_obj_key = opm_obj_key\nLEFT JOIN dwh.qv_wrk_job_ctrl\n  ON wjc_job_key = "
                             L"opm_job_key\n";
// Joined only in the cases with group key 7, where pgm_group_key is tested.
const std::wstring GroupMap = L"LEFT JOIN dwh.qv_pro_gro_map\n  ON pgm_project_key = opm_project_key\n";
// Joined only in the cases whose filter has its lowest bit set (1 and 3), which test op_active.
const std::wstring Projects = L"LEFT JOIN dwh.qv_obj_project\n  ON op_project_key = opm_project_key\n";
} // namespace

TEST(GroupTextTest, InsertAndUpdateWriteEachDatabasesCurrentTime)
{
    const std::vector<std::pair<std::string, std::wstring>> times{{"SqlServer", L"getdate()"},
                                                                  {"Db2", L"current timestamp"},
                                                                  {"Teradata", L"current_timestamp"},
                                                                  {"Oracle", L"sysdate"}};
    for (const auto& [variant, now] : times)
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        auto groups = Groups(variant, statement);
        // false writes og_active 'N', while both documentation indicators start as 'Y'. The user
        // key -5 goes in unchanged.
        groups->Insert(3, L"O'Group", false, -5);
        // The two flags set og_user_doc_ind to 'Y' and og_tech_doc_ind to 'N'. The update leaves
        // og_active out.
        EXPECT_TRUE(groups->UpdateByGroupKey(3, L"O'G", L"it's", 6, true, false));
        // TextsOf gives the schema prefix and terminator that each variant was built with.
        const auto [prefix, terminator] = TextsOf(variant);
        EXPECT_EQ(statement->texts,
                  (std::vector<std::wstring>{
                      L"INSERT INTO " + prefix
                          + L"qv_obj_group (og_group_key, og_description, og_active, og_create_user_key, "
                            L"og_create_date, og_user_doc_ind, og_tech_doc_ind) VALUES (3, 'O''Group', 'N', -5, "
                          + now + L", 'Y', 'Y')" + terminator,
                      L"UPDATE " + prefix + L"qv_obj_group SET\n    og_description = 'O''G',\n    og_purpose = "
                          + L"'it''s',\n    og_modify_user_key = 6,\n    og_modify_date = " + now
                          + L",\n    og_user_doc_ind = 'Y',\n    og_tech_doc_ind = 'N'\nWHERE og_group_key = 3"
                          + terminator}));
    }
}

TEST(GroupTextTest, LookUps)
{
    const std::wstring select = L"SELECT og_group_key, og_description, og_active, og_purpose, og_create_user_key, "
                                L"og_modify_user_key, og_create_date, og_modify_date, og_type, og_user_doc_ind, "
                                L"og_tech_doc_ind\nFROM dwh.qv_obj_group\n";
    // GetAll orders by description with no argument, by key ascending for 0 and by key descending
    // for -1. GetByDescription compares exactly, while GetObjectsByGroupDescription upper-cases
    // both sides and keeps only the listed object types.
    Check({
        {"GetAll by description",
         [](IObjGroupTable& t) { t.GetAll(std::nullopt); },
         {select + L"ORDER BY og_description;"}},
        {"GetAll ascending", [](IObjGroupTable& t) { t.GetAll(0); }, {select + L"ORDER BY og_group_key ASC;"}},
        {"GetAll descending", [](IObjGroupTable& t) { t.GetAll(-1); }, {select + L"ORDER BY og_group_key DESC;"}},
        {"GetByGroupKey", [](IObjGroupTable& t) { t.GetByGroupKey(4); }, {select + L"WHERE og_group_key = 4;"}},
        {"GetByDescription",
         [](IObjGroupTable& t) { t.GetByDescription(L"O'G"); },
         {select + L"WHERE og_description = 'O''G';"}},
        {"GetObjectsByGroupDescription",
         [](IObjGroupTable& t) { EXPECT_TRUE(t.GetObjectsByGroupDescription(L"O'G").empty()); },
         {L"SELECT oo_obj_key, oo_type_key, oo_name\nFROM dwh.qv_obj_object, dwh.qv_obj_pro_map, dwh.qv_pro_gro_map, "
          L"dwh.qv_obj_group\nWHERE UPPER(og_description) = UPPER('O''G')\nAND oo_obj_key = opm_obj_key\nAND "
          L"pgm_project_key = opm_project_key\nAND pgm_group_key = og_group_key\nAND oo_type_key IN (5, 6, 7, 26, "
          L"27, 28, 29, 30, 31, 32, 8, 9, 2, 13, 18, 21, 22, 20, 12)\nORDER BY oo_name;"}},
    });
}

TEST(GroupTextTest, MemberFiltersAndKeys)
{
    // Trace of the last case: group 7 adds GroupMap and "pgm_group_key = 7". Filter 14 lacks the
    // lowest bit, so there is no Projects join, and its exclusions together list type keys 10, 3,
    // 1 and 12 plus IS NOT NULL. In (-2, -3, 3) the negative keys add no key condition. In (7, 9,
    // 16) the project condition precedes the group one, and 16 adds nothing.
    Check({
        {"no key, no filter", [](IObjGroupTable& t) { t.GetMembersByProjectKeyOrGroupKey(0, 0, 0); }, {Members + L";"}},
        {"active projects only",
         [](IObjGroupTable& t) { t.GetMembersByProjectKeyOrGroupKey(0, 0, 1); },
         {Members + Projects + L" WHERE op_active = 'Y'\n;"}},
        {"active projects without indexes",
         [](IObjGroupTable& t) { t.GetMembersByProjectKeyOrGroupKey(-2, -3, 3); },
         {Members + Projects
          + L" WHERE op_active = 'Y'\n AND (oo_type_key NOT IN (10) AND oo_type_key IS NOT NULL)\n;"}},
        {"project first, then group",
         [](IObjGroupTable& t) { t.GetMembersByProjectKeyOrGroupKey(7, 9, 16); },
         {Members + GroupMap + L" WHERE opm_project_key = 9\n AND pgm_group_key = 7\n;"}},
        {"every exclusion",
         [](IObjGroupTable& t) { t.GetMembersByProjectKeyOrGroupKey(7, 0, 14); },
         {Members + GroupMap
          + L" WHERE pgm_group_key = 7\n AND (oo_type_key NOT IN (10,3,1,12) AND oo_type_key IS NOT NULL)\n;"}},
    });
}

TEST(GroupTextTest, KeyListsOfRows)
{
    // Empty lists send nothing. DELETE lists every key as given, duplicates included.
    Check({
        {"DeleteByGroupKeys of none", [](IObjGroupTable& t) { t.DeleteByGroupKeys({}); }, {}},
        {"DeleteByGroupKeys keeps duplicates",
         [](IObjGroupTable& t) {
             t.DeleteByGroupKeys({GroupRow(4, L"Y"), GroupRow(-2, std::nullopt), GroupRow(4, L"N")});
         },
         {L"DELETE FROM dwh.qv_obj_group\nWHERE og_group_key IN(4, -2, 4);"}},
        {"DeleteByGroupKeys refuses a row without key before writing",
         [](IObjGroupTable& t) {
             // The first row is valid, yet nothing is recorded: every key is checked before the
             // DELETE is built.
             EXPECT_THROW(t.DeleteByGroupKeys({GroupRow(4, L"Y"), GroupRow(std::nullopt, L"Y")}), std::logic_error);
         },
         {}},
        {"SetActiveByGroupKeys of none", [](IObjGroupTable& t) { t.SetActiveByGroupKeys({}); }, {}},
        {"SetActiveByGroupKeys: each key once, at its last place",
         [](IObjGroupTable& t) {
             // Trace: "Y" and "y" count as active, while NULL, "", "YY" and "x" count as inactive.
             // Key 1 sits at positions 0 and 2 and is listed once, after key 2. The active UPDATE
             // is sent before the inactive one, and a state with no keys sends no UPDATE.
             t.SetActiveByGroupKeys({GroupRow(1, L"Y"), GroupRow(2, L"y"), GroupRow(1, L"Y"), GroupRow(3, L"N"),
                                     GroupRow(4, std::nullopt), GroupRow(5, L""), GroupRow(6, L"YY"),
                                     GroupRow(7, L"x")});
         },
         {L"UPDATE dwh.qv_obj_group\nSET og_active = 'Y'\nWHERE og_group_key IN(2, 1);",
          L"UPDATE dwh.qv_obj_group\nSET og_active = 'N'\nWHERE og_group_key IN(3, 4, 5, 6, 7);"}},
        {"SetActiveByGroupKeys of inactive rows only",
         [](IObjGroupTable& t) { t.SetActiveByGroupKeys({GroupRow(3, L"N")}); },
         {L"UPDATE dwh.qv_obj_group\nSET og_active = 'N'\nWHERE og_group_key IN(3);"}},
    });
}
