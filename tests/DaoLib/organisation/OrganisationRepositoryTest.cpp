/*
 * Runs organisation tables against a repository and checks what they store by querying it
 * directly. The areas covered are template-link slots, generation texts spread over base and
 * extension columns, project–group pairs, check-outs, logins, versions, projects and primary index
 * columns. LinkRow renders the twelve code and value slots of an object's 'L' attribute row, so
 * one string shows which slot holds which link.
 */
#include "../stage/RepositoryStatement.h"
#include "DaoLib/organisation/ObjCheckoutTable.h"
#include "DaoLib/organisation/ObjGenTextTable.h"
#include "DaoLib/organisation/ObjGenTextTableTeradata.h"
#include "DaoLib/organisation/ObjIndexColTableTeradata.h"
#include "DaoLib/organisation/ObjProjectTableTeradata.h"
#include "DaoLib/organisation/ObjSourceMappingTemLinkTable.h"
#include "DaoLib/organisation/ObjTableTemLinkTable.h"
#include "DaoLib/organisation/ObjVersionsTableTeradata.h"
#include "DaoLib/organisation/ProGroMapTable.h"
#include "DaoLib/organisation/UserLoginTableTeradata.h"
#include "MapRows.h"
#include "ProjectRows.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class OrganisationRepositoryTest : public RepositoryStatementTest
{
protected:
    // Each slot shows as "code:value", or as "-" when either column is NULL. An empty code with a
    // value shows as ":value".
    std::string LinkRow(int key) const
    {
        return repository->Query(
            "SELECT concat_ws(',', " +
            [] {
                std::string slots;
                for (int slot = 1; slot <= 12; ++slot)
                    slots += std::string(slot > 1 ? ", " : "") + "coalesce(ta_ind_" + std::to_string(slot)
                             + " || ':' || ta_val_" + std::to_string(slot) + ", '-')";
                return slots;
            }()
            + ") FROM qv_table_attributes WHERE ta_type = 'L' AND ta_obj_key = " + std::to_string(key));
    }
};
} // namespace

TEST_F(OrganisationRepositoryTest, TableObjectLinksFillTheFirstFreeSlot)
{
    // The codes written are '2' for a custom link, '1' for an update link and '4' for a
    // load-script link.
    ObjTableTemLinkTable table(RepositoryContext(Texts(), DatabaseTeradata), statement);
    EXPECT_FALSE(table.GetUpdateTemplateLink(100));
    table.SetCustomTemplateLink(100, 7);
    EXPECT_EQ(LinkRow(100), "2:7,-,-,-,-,-,-,-,-,-,-,-") << "the row is made with the link in slot 1";
    // Update link 8 and load-script link -9 take slots 2 and 3, the first free ones.
    table.SetUpdateTemplateLink(100, 8);
    table.SetLoadScriptTemplateLink(100, -9);
    EXPECT_EQ(table.GetCustomTemplateLink(100), 7);
    EXPECT_EQ(table.GetUpdateTemplateLink(100), 8);
    EXPECT_EQ(table.GetLoadScriptTemplateLink(100), -9);

    // Replacing a link frees its slot first; an empty code counts as free.
    table.SetCustomTemplateLink(100, 70);
    // Trace: custom 70 lands in slot 1 again, where 7 was, while 8 and -9 keep slots 2 and 3.
    EXPECT_EQ(LinkRow(100), "2:70,1:8,4:-9,-,-,-,-,-,-,-,-,-");
    // nullopt removes the link, and the getter then returns nothing.
    table.SetUpdateTemplateLink(100, std::nullopt);
    EXPECT_FALSE(table.GetUpdateTemplateLink(100));
    repository->Execute("UPDATE qv_table_attributes SET ta_ind_2 = '2', ta_val_2 = 20, ta_ind_5 = '2', ta_val_5 = 50 "
                        "WHERE ta_obj_key = 100 AND ta_type = 'L'");
    // Slot 1 keeps its value, but its code becomes empty.
    repository->Execute("UPDATE qv_table_attributes SET ta_ind_1 = '' WHERE ta_obj_key = 100 AND ta_type = 'L'");
    // The code in slot 1 is now empty, so slot 2, the lowest with code '2', gives 20 rather than
    // slot 5's 50.
    EXPECT_EQ(table.GetCustomTemplateLink(100), 20) << "the lowest slot holding the code counts";
    // Slot 1, with its empty code, is taken ahead of the empty slot 4.
    table.SetUpdateTemplateLink(100, 11);
    EXPECT_EQ(LinkRow(100), "1:11,2:20,4:-9,-,2:50,-,-,-,-,-,-,-");

    // No object, no row.
    table.SetUpdateTemplateLink(999, 1);
    // Object 999 has no object row, so no attribute row is made.
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_table_attributes WHERE ta_obj_key = 999"), "0");
}

TEST_F(OrganisationRepositoryTest, LinkIsRefusedWhenAllSlotsAreTaken)
{
    std::string columns = "ta_obj_key, ta_type";
    std::string values = "200, 'L'";
    for (int slot = 1; slot <= 12; ++slot)
    {
        columns += ", ta_ind_" + std::to_string(slot) + ", ta_val_" + std::to_string(slot);
        // Slots 1 to 11 get code '2' and slot 12 gets code '4', filling all twelve.
        values += std::string(", '") + (slot == 12 ? "4" : "2") + "', " + std::to_string(slot);
    }
    repository->Execute("INSERT INTO qv_table_attributes (" + columns + ") VALUES (" + values + ")");
    const std::string before = LinkRow(200);
    ObjTableTemLinkTable table(RepositoryContext(Texts(), DatabaseTeradata), statement);
    // An update link (code '1') has no slot of its own kind to free, so the write throws and the
    // row stays unchanged.
    EXPECT_EQ(ErrorOf([&] { table.SetUpdateTemplateLink(200, 5); }),
              "All 12 template-link slots of object 200 are taken; the link to template 5 is not stored");
    EXPECT_EQ(LinkRow(200), before);
    // A link that replaces one of its own kind still finds the slot it frees.
    table.SetLoadScriptTemplateLink(200, 44);
    // Slot 12, the only one with code '4', is the one reused.
    EXPECT_EQ(table.GetLoadScriptTemplateLink(200), 44);
}

TEST_F(OrganisationRepositoryTest, SourceMappingLinksAreTwoColumns)
{
    ObjSourceMappingTemLinkTable table(Texts(), statement);
    EXPECT_FALSE(table.GetCustomTemplateLink(7));
    // Clearing a link still makes the attribute row.
    table.SetUpdateTemplateLink(7, std::nullopt);
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_source_mapping_att WHERE sma_source_mapping_key = 7"), "1")
        << "the attribute row is made even for no link";
    table.SetCustomTemplateLink(7, 12);
    table.SetUpdateTemplateLink(7, 13);
    EXPECT_EQ(table.GetCustomTemplateLink(7), 12);
    EXPECT_EQ(table.GetUpdateTemplateLink(7), 13);
    // Key 8 gets no attribute row, so the count stays 1.
    table.SetCustomTemplateLink(8, 1);
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_source_mapping_att"), "1");
}

TEST_F(OrganisationRepositoryTest, GenerationTextsRoundTripAtEveryLength)
{
    ObjGenTextTableTeradata table(Texts(), statement);
    // Lengths on both sides of 4000 and 7991, up to the 11991 maximum.
    for (const std::size_t length : {0U, 4000U, 4001U, 7991U, 7992U, 11991U})
    {
        SCOPED_TRACE(length);
        std::wstring text(length, L'a');
        // A quote every 997 characters tests that doubled quotes survive wherever the text is
        // split.
        for (std::size_t i = 0; i < length; i += 997)
            text[i] = L'\'';
        // Four targets are checked per length: types 8 and 69 with operation '1', and types 69 and
        // 400 with operation '2'.
        table.SetGenSpec(8, 100, L'1', text);
        EXPECT_EQ(table.GetGenSpec(8, 100, L'1'), text);
        table.SetGenSpec(69, 7, L'1', text);
        EXPECT_EQ(table.GetGenSpec(69, 7, L'1'), text);
        table.SetGenSpec(69, 7, L'2', text);
        EXPECT_EQ(table.GetGenSpec(69, 7, L'2'), text);
        table.SetGenSpec(400, 400, L'2', text);
        EXPECT_EQ(table.GetGenSpec(400, 400, L'2'), text);
    }
    // After the last and longest write, the base column holds exactly 4000 characters.
    EXPECT_EQ(repository->Query("SELECT length(lt_gen_spec) FROM qv_load_tab WHERE lt_obj_key = 100"), "4000");
    // A key with no stored text reads as empty.
    EXPECT_EQ(table.GetGenSpec(8, 101, L'1'), L"");
}

TEST_F(OrganisationRepositoryTest, TextBeginningWithTheMarkerReadsBackAsWritten)
{
    ObjGenTextTable table(RepositoryContext(Texts(), DatabaseTeradata), statement);
    // A text that itself starts with "EXTENDED~" still reads back unchanged.
    table.SetGenSpec(8, 100, L'1', L"EXTENDED~select 1");
    EXPECT_EQ(table.GetGenSpec(8, 100, L'1'), L"EXTENDED~select 1");
    // A stored marker without an extension row reads without the marker.
    repository->Execute("UPDATE qv_load_tab SET lt_gen_spec = 'EXTENDED~abc' WHERE lt_obj_key = 100; "
                        "DELETE FROM qv_table_attributes WHERE ta_obj_key = 100");
    EXPECT_EQ(table.GetGenSpec(8, 100, L'1'), L"abc");
}

TEST_F(OrganisationRepositoryTest, FailedExtensionLeavesTheBaseAsItWas)
{
    ObjGenTextTableTeradata table(Texts(), statement);
    table.SetGenSpec(8, 100, L'1', L"old");
    // The check rejects only a ta_text_7 of exactly 'bad'.
    repository->Execute("ALTER TABLE qv_table_attributes ADD CONSTRAINT no_bad CHECK (ta_text_7 <> 'bad')");
    // The text has 7994 characters. The first 7991 fill the columns before ta_text_7, so 'bad'
    // reaches ta_text_7 and the extension write fails after the base UPDATE was sent.
    EXPECT_THROW(table.SetGenSpec(8, 100, L'1', std::wstring(7991, L'n') + L"bad"), std::runtime_error);
    // The base still reads "old", so the base UPDATE was undone together with the failed
    // extension.
    EXPECT_EQ(table.GetGenSpec(8, 100, L'1'), L"old");
}

TEST_F(OrganisationRepositoryTest, ViewTextEndsAtItsMarker)
{
    // A view's custom generation text lives in its 'C' row, which any object with a row may have.
    ObjGenTextTable portable(RepositoryContext(Texts(), DatabaseTeradata), statement);
    ObjGenTextTableTeradata teradata(Texts(), statement);
    // The portable table returns a view's custom text up to "~ENDGEN~" and drops the rest.
    portable.SetGenSpec(18, 400, L'2', L"select 1~ENDGEN~;trailer");
    EXPECT_EQ(portable.GetGenSpec(18, 400, L'2'), L"select 1");
    EXPECT_EQ(teradata.GetGenSpec(18, 400, L'2'), L"select 1");

    portable.SetGenSpec(18, 400, L'2', L"no marker");
    // Without the marker, the portable table reads an empty text while the Teradata variant
    // returns the text whole.
    EXPECT_EQ(portable.GetGenSpec(18, 400, L'2'), L"");
    EXPECT_EQ(teradata.GetGenSpec(18, 400, L'2'), L"no marker");

    // The marker is found in an extension as well.
    const std::wstring longView = std::wstring(5000, L'v') + L"~ENDGEN~;rest";
    // The marker lies past character 5000, beyond the 4000 that the base column holds.
    portable.SetGenSpec(18, 400, L'2', longView);
    EXPECT_EQ(portable.GetGenSpec(18, 400, L'2'), std::wstring(5000, L'v'));
    EXPECT_EQ(teradata.GetGenSpec(18, 400, L'2'), std::wstring(5000, L'v'));
}

TEST_F(OrganisationRepositoryTest, ProjectsAndGroupsAreMappedAndUnmappedByPair)
{
    repository->Execute("INSERT INTO qv_obj_group (og_group_key, og_description) VALUES (1, 'O''Group'), (2, 'other'); "
                        "INSERT INTO qv_obj_project (op_project_key, op_description) VALUES (10, 'Sales'), "
                        "(11, 'O''Project')");
    ProGroMapTable table(Texts(), statement);
    // Four pairs: groups 1 and 2, each with projects 10 and 11.
    table.Insert(1, 10);
    table.Insert(1, 11);
    table.Insert(2, 10);
    table.Insert(2, 11);
    // Both look-ups compare descriptions ignoring case.
    EXPECT_FALSE(table.GetByGroupKeyAndProjectDescription(1, L"o'project").IsEmpty());
    EXPECT_FALSE(table.GetByGroupAndProjectDescriptions(L"O'GROUP", L"sales").IsEmpty());
    EXPECT_TRUE(table.GetByGroupAndProjectDescriptions(L"O'GROUP", L"nothing").IsEmpty());
    EXPECT_FALSE(table.GetByGroupKeyAndProjectKey(2, 11).IsEmpty());

    const auto pairs = [&] {
        return repository->Query("SELECT string_agg(pgm_group_key || ':' || pgm_project_key, ',' ORDER BY 1) "
                                 "FROM qv_pro_gro_map");
    };
    // A row with both keys deletes only that pair.
    table.DeleteByProjectOrGroupKeys({MapRow(1, 10)});
    EXPECT_EQ(pairs(), "1:11,2:10,2:11") << "only the one pair goes";
    // Group 0 leaves the group out, so every pair of project 11 goes: 1:11 and 2:11.
    table.DeleteByProjectOrGroupKeys({MapRow(0, 11)});
    EXPECT_EQ(pairs(), "2:10");
    // The row without a group key throws before anything is deleted, though the first row alone
    // would delete 2:10.
    EXPECT_THROW(table.DeleteByProjectOrGroupKeys({MapRow(2, 0), MapRow(std::nullopt, 1)}), std::logic_error);
    EXPECT_EQ(pairs(), "2:10");
    // Project 0 removes every pair of group 2.
    table.DeleteByProjectOrGroupKeys({MapRow(2, 0)});
    EXPECT_TRUE(table.GetAll().IsEmpty());
}

TEST_F(OrganisationRepositoryTest, CheckOutsAreFoundByObjectAndTheirPasswordOnlyOnRequest)
{
    ObjCheckoutTable table(Texts(), statement);
    // Returns false on an empty table.
    EXPECT_FALSE(table.IsMinObjKeyNonZero()) << "no check-out at all";
    repository->Execute("INSERT INTO qv_obj_checkout (oc_obj_key, oc_user_key, oc_checkout_by, oc_checkout_pwd) "
                        "VALUES (100, 1, 'demo', 's3cret'), (200, 1, 'demo', NULL)");
    EXPECT_TRUE(table.IsMinObjKeyNonZero());
    std::vector<std::wstring> found;
    // Matched on name ignoring case and whatever the type: object 100 is found under type 5.
    for (ObjCheckoutTableRow& row : table.GetByObjectName(5, L"LOAD_CUSTOMER"))
        found.push_back(std::to_wstring(row.oc_obj_key.GetValue()) + Text(row.oc_checkout_by));
    EXPECT_EQ(found, std::vector<std::wstring>{L"100demo"}) << "matched by name whatever the given type";
    EXPECT_FALSE(table.GetByObjKey(200).IsEmpty());
    // The stored password comes back as written, a NULL password as an empty text, and an object
    // without a check-out as nothing.
    EXPECT_EQ(table.GetCheckoutPassword(100), L"s3cret");
    EXPECT_EQ(table.GetCheckoutPassword(200), L"");
    EXPECT_FALSE(table.GetCheckoutPassword(300));

    repository->Execute("INSERT INTO qv_obj_checkout (oc_obj_key) VALUES (0)");
    // A row with key 0 makes the minimum 0, so the check turns false.
    EXPECT_FALSE(table.IsMinObjKeyNonZero());
    // Returns true while a row was deleted, and false once it is gone.
    EXPECT_TRUE(table.DeleteByObjKey(100));
    EXPECT_FALSE(table.DeleteByObjKey(100));
}

TEST_F(OrganisationRepositoryTest, NewLoginIsFoundByItsKey)
{
    repository->Execute("UPDATE qv_user_adm SET ua_last_login = '2020-01-02 03:04:05' WHERE ua_user_key = 1");
    UserLoginTableTeradata table(Texts(), statement);
    EXPECT_TRUE(table.GetAll().IsEmpty());
    // The login time is the user's last login, long past: a look-up by time would not find the row.
    const std::int32_t first = table.Insert(1, L"db", L"os", L"O'Host", L"00:11:22:33:44:55");
    const std::int32_t second = table.Insert(1, L"db", L"os", L"host", L"");
    EXPECT_GE(first, 1000);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(repository->Query("SELECT ul_user_key || '|' || ul_login_ts || '|' || ul_host_name FROM qv_user_login "
                                "WHERE ul_login_key = "
                                + std::to_string(first)),
              "1|2020-01-02 03:04:05|O'Host");
    int count = 0;
    for ([[maybe_unused]] UserLoginTableRow& row : table.GetAll())
        ++count;
    EXPECT_EQ(count, 2);
}

TEST_F(OrganisationRepositoryTest, LatestVersionIsTheNamedObjectsOnly)
{
    // The Teradata insert's TIMESTAMP FORMAT is Teradata's own; the rows are written here directly.
    repository->Execute("INSERT INTO qv_obj_versions (ov_version_no, ov_obj_key, ov_obj_name, ov_obj_type_key) VALUES "
                        "(1, 100, 'load_customer', 8), (2, 100, 'load_customer', 8), (2, 200, 'dim_customer', 6), "
                        "(2, 300, 'LOAD_CUSTOMER', 13)");
    ObjVersionsTableTeradata table(Texts(), statement);
    std::vector<std::wstring> latest;
    // The name is compared ignoring case. The type-13 row and object 200's version 2 are excluded,
    // which leaves version 2 of load_customer.
    for (ObjVersionsTableRow& row : table.GetLatestByObjNameAndType(L"Load_Customer", 8))
        latest.push_back(std::to_wstring(row.ov_version_no.GetValue()) + L":" + Text(row.ov_obj_name));
    EXPECT_EQ(latest, std::vector<std::wstring>{L"2:load_customer"});
    EXPECT_TRUE(table.GetLatestByObjNameAndType(L"nothing", 8).IsEmpty());
    int versions = 0;
    // GetByObjKey returns both versions of object 100.
    for ([[maybe_unused]] ObjVersionsTableRow& row : table.GetByObjKey(100))
        ++versions;
    EXPECT_EQ(versions, 2);
}

TEST_F(OrganisationRepositoryTest, UngroupedProjectsAreFoundAlsoBesideAMapRowWithoutProject)
{
    ObjProjectTableTeradata projects(Texts(), statement);
    // Projects 10 and 11 differ only in case, and 12 is inactive. Project 11 is then mapped to
    // group 1.
    projects.Insert(10, L"O'Sales", true);
    projects.Insert(11, L"o'sales", true);
    projects.Insert(12, L"O'Sales", false);
    ProGroMapTable map(Texts(), statement);
    map.Insert(1, 11);
    const auto ungrouped = [&] {
        std::vector<SQLINTEGER> keys;
        for (ObjProjectTableRow& row : projects.GetActiveUngroupedByDescription(L"O'SALES"))
            keys.push_back(row.op_project_key.GetValue());
        return keys;
    };
    // Only 10 qualifies: it is active, matches ignoring case and is in no map.
    EXPECT_EQ(ungrouped(), std::vector<SQLINTEGER>{10});
    repository->Execute("ALTER TABLE qv_pro_gro_map ALTER COLUMN pgm_project_key DROP NOT NULL; "
                        "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (2, NULL)");
    // A map row with a NULL project must not make every project count as grouped.
    EXPECT_EQ(ungrouped(), std::vector<SQLINTEGER>{10});

    EXPECT_FALSE(projects.GetByDescription(L"O'Sales").IsEmpty());
    // Each row's flag sets the state: 10 becomes inactive and 12 active.
    projects.SetActiveByProjectKeys({ProjectRow(10, false), ProjectRow(12, true)});
    EXPECT_EQ(repository->Query("SELECT string_agg(op_project_key || op_active, ',' ORDER BY op_project_key) "
                                "FROM qv_obj_project"),
              "10N,11Y,12Y");
    std::vector<SQLINTEGER> descending;
    for (ObjProjectTableRow& row : projects.GetAll(1))
        descending.push_back(row.op_project_key.GetValue());
    // GetAll(1) orders by key descending.
    EXPECT_EQ(descending, (std::vector<SQLINTEGER>{12, 11, 10}));
    // Both rows are deleted whatever their active flag.
    projects.DeleteByProjectKeys({ProjectRow(10, true), ProjectRow(12, true)});
    EXPECT_EQ(repository->Query("SELECT count(*) FROM qv_obj_project"), "1");
}

TEST_F(OrganisationRepositoryTest, PrimaryIndexColumnsAreTheOnesWithTheirIndicatorSet)
{
    // Indicators 'Y' and '1' mark primary index columns, while 'N', '0', ' ' and NULL do not.
    // Object 701's column belongs to another object.
    repository->Execute("INSERT INTO qv_stage_col (sc_obj_key, sc_col_key, sc_col_name, sc_primary_index_ind) VALUES "
                        "(700, 1, 'a', 'Y'), (700, 2, 'b', 'N'), (700, 3, 'c', '0'), (700, 4, 'd', ' '), "
                        "(700, 5, 'e', NULL), (700, 6, 'f', '1'), (701, 7, 'g', 'Y')");
    ObjIndexColTableTeradata table(Texts(), statement);
    std::vector<std::wstring> columns;
    for (ObjIndexColTableRow& row : table.GetPrimaryIndexColumns(700, 7))
        columns.push_back(std::to_wstring(row.col_key.GetValue()) + Text(row.col_name));
    // Only f and a of object 700 are returned, key 6 before key 1.
    EXPECT_EQ(columns, (std::vector<std::wstring>{L"6f", L"1a"}));
    EXPECT_TRUE(table.GetPrimaryIndexColumns(702, 7).IsEmpty());
}
