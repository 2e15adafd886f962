/*
 * Runs the Teradata group and user tables against a repository seeded by SetUp and checks their
 * results with direct SQL through repository->Query. Member queries are compared as sorted
 * "name/key/type" strings built by Names, so row order plays no part. Objects 100, 200 and 400 and
 * user 1 are read back with names not inserted here, so they are already in the repository the
 * base SetUp provides.
 */
#include "../stage/RepositoryStatement.h"
#include "DaoLib/organisation/ObjGroupTableTeradata.h"
#include "DaoLib/organisation/UserAdmTableTeradata.h"
#include "GroupRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Group 1 holds the active project 10 and the inactive project 11, group 2 project 12. Project 10 maps the
// dimension 200, its index 500, its dimension view 501, a host script, a procedure, a job and a parameter;
// project 11 the load table 100; project 12 the export 300 and a row that maps nothing.
class GroupsAndUsersRepositoryTest : public RepositoryStatementTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first, so that repository and statement exist before seeding.
        RepositoryStatementTest::SetUp();
        // Two map rows of project 10 carry no object: one holds job 70 and one the parameter
        // RUN_DATE. Object 402 has type 1, which the script-and-procedure exclusion removes below.
        repository->Execute(
            "INSERT INTO qv_obj_group (og_group_key, og_description, og_active) VALUES (1, 'O''Group', 'Y'),"
            " (2, 'Other', 'N');"
            "INSERT INTO qv_obj_project (op_project_key, op_description, op_active) VALUES (10, 'Sales', 'Y'),"
            " (11, 'Old', 'N'), (12, 'Exports', 'Y');"
            "INSERT INTO qv_pro_gro_map (pgm_group_key, pgm_project_key) VALUES (1, 10), (1, 11), (2, 12);"
            "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES (500, 'ix_dim', 10),"
            " (501, 'dim_view', 12), (402, 'a_proc', 1);"
            "INSERT INTO qv_wrk_job_ctrl (wjc_job_key, wjc_name) VALUES (70, 'nightly');"
            "INSERT INTO qv_obj_pro_map (opm_project_key, opm_obj_key, opm_job_key, opm_parameter_name) VALUES"
            " (10, 200, NULL, NULL), (10, 500, NULL, NULL), (10, 501, NULL, NULL), (10, 400, NULL, NULL),"
            " (10, 402, NULL, NULL), (10, NULL, 70, NULL), (10, NULL, NULL, 'RUN_DATE'), (11, 100, NULL, NULL),"
            " (12, 300, NULL, NULL), (12, NULL, NULL, NULL)");
    }

    // Key and type key are appended as numbers. The job appears as nightly/70/50 and the parameter
    // as RUN_DATE/0/53, so rows without an object still carry a name here.
    static std::vector<std::string> Names(std::vector<ObjectKeyTypeName> members)
    {
        std::vector<std::string> names;
        for (const ObjectKeyTypeName& member : members)
            names.push_back(Platform::WideToUtf8(member.name) + "/" + std::to_string(member.key) + "/"
                            + std::to_string(member.typeKey));
        // Sorting makes the result independent of the query's row order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

using Strings = std::vector<std::string>;
} // namespace

TEST_F(GroupsAndUsersRepositoryTest, MembersByProjectGroupAndFilter)
{
    ObjGroupTableTeradata groups(Texts(), statement);
    const Strings project10{"RUN_DATE/0/53",   "a_proc/402/1",  "demo_host_script/400/3", "dim_customer/200/6",
                            "dim_view/501/12", "ix_dim/500/10", "nightly/70/50"};
    // The arguments are group key, project key and filter, and 0 leaves that key out.
    EXPECT_EQ(Names(groups.GetMembersByProjectKeyOrGroupKey(0, 10, MemberFilterNone)), project10);
    Strings group1 = project10;
    group1.push_back("load_customer/100/8");
    std::sort(group1.begin(), group1.end());
    // Group 1 adds project 11's load table to the members of project 10.
    EXPECT_EQ(Names(groups.GetMembersByProjectKeyOrGroupKey(1, 0, MemberFilterNone)), group1);
    // The active-projects filter drops inactive project 11 and with it load table 100.
    EXPECT_EQ(Names(groups.GetMembersByProjectKeyOrGroupKey(1, 0, MemberFilterActiveProjects)), project10);
    // Negative keys mean all projects: group 1's eight rows plus export 300, nine in all. The row
    // of project 12 with no object, job or parameter is not counted.
    EXPECT_EQ(Names(groups.GetMembersByProjectKeyOrGroupKey(-1, -1, MemberFilterNone)).size(), group1.size() + 1)
        << "all projects, the row that maps nothing left out";
    // Any exclusion keeps objects only.
    EXPECT_EQ(Names(groups.GetMembersByProjectKeyOrGroupKey(0, 10, MemberFilterNoIndexes)),
              (Strings{"a_proc/402/1", "demo_host_script/400/3", "dim_customer/200/6", "dim_view/501/12"}));
    // Both keys and four filters together leave only the dimension: the index, view, script and
    // procedure are each removed by their own exclusion.
    EXPECT_EQ(Names(groups.GetMembersByProjectKeyOrGroupKey(1, 10,
                                                            MemberFilterActiveProjects | MemberFilterNoIndexes
                                                                | MemberFilterNoDimensionViews
                                                                | MemberFilterNoScriptsOrProcedures)),
              (Strings{"dim_customer/200/6"}));
    // Group 2 does not hold project 10, and both keys must match, so nothing is returned.
    EXPECT_TRUE(groups.GetMembersByProjectKeyOrGroupKey(2, 10, MemberFilterNone).empty());

    // Data objects of the group's projects, by name: the procedure, script, job and parameter are not.
    EXPECT_EQ(Names(groups.GetObjectsByGroupDescription(L"o'group")),
              (Strings{"dim_customer/200/6", "dim_view/501/12", "load_customer/100/8"}));
}

TEST_F(GroupsAndUsersRepositoryTest, GroupsWrittenReadAndDeleted)
{
    ObjGroupTableTeradata groups(Texts(), statement);
    // true writes og_active 'Y'. The create date is set and both documentation indicators become
    // 'Y'.
    groups.Insert(3, L"Third's", true, 1);
    EXPECT_EQ(repository->Query("SELECT og_description, og_active, og_create_user_key, og_create_date IS NOT NULL, "
                                "og_user_doc_ind, og_tech_doc_ind FROM qv_obj_group WHERE og_group_key = 3"),
              "Third's|Y|1|t|Y|Y");
    // Returns true when a row was updated and false for key 99, which has none. The flags set user
    // doc 'N' and tech doc 'Y', and og_active stays 'Y'.
    EXPECT_TRUE(groups.UpdateByGroupKey(3, L"Third", L"it's", 2, false, true));
    EXPECT_FALSE(groups.UpdateByGroupKey(99, L"None", L"", 2, false, true));
    EXPECT_EQ(repository->Query("SELECT og_description, og_purpose, og_modify_user_key, og_modify_date IS NOT NULL, "
                                "og_active, og_user_doc_ind, og_tech_doc_ind FROM qv_obj_group WHERE "
                                "og_group_key = 3"),
              "Third|it's|2|t|Y|N|Y");

    std::vector<ObjGroupTableRow> rows;
    // GetAll(1) returns key 3 first, so 1 orders by key descending.
    for (ObjGroupTableRow& row : groups.GetAll(1))
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].og_group_key.GetValue(), 3);
    EXPECT_EQ(Text(groups.GetByDescription(L"O'Group").GetSingleRow()->og_description), L"O'Group");
    // GetByDescription compares case exactly, unlike GetObjectsByGroupDescription above.
    EXPECT_TRUE(groups.GetByDescription(L"o'group").IsEmpty()) << "a plain comparison";
    EXPECT_EQ(Text(groups.GetByGroupKey(2).GetSingleRow()->og_active), L"N");

    // The rows read back say what each group is now; flipping them writes the opposite state.
    for (ObjGroupTableRow& row : rows)
        SetColumnText(row.og_active, row.IsActive() ? L"N" : L"Y", 1);
    // Trace: rows read as 1 'Y', 2 'N' and 3 'Y' were flipped to N, Y and N, so the stored states
    // become 1N, 2Y and 3N.
    groups.SetActiveByGroupKeys(rows);
    EXPECT_EQ(
        repository->Query("SELECT string_agg(og_group_key || og_active, ',' ORDER BY og_group_key) FROM qv_obj_group"),
        "1N,2Y,3N");

    // Rows with NULL og_active and a repeated key are accepted. Keys 1 and 3 go, and only 2 stays.
    groups.DeleteByGroupKeys({GroupRow(1, std::nullopt), GroupRow(3, std::nullopt), GroupRow(1, std::nullopt)});
    EXPECT_EQ(repository->Query("SELECT og_group_key FROM qv_obj_group"), "2");
}

TEST_F(GroupsAndUsersRepositoryTest, UsersInsertedWithTheirKeysAndUpdatedByName)
{
    UserAdmTableTeradata users(Texts(), statement);
    // Insert returns the new key, which lies above 1 because user 1 already exists.
    const std::int32_t first = users.Insert(L"O'Brien", L"ob", L"1.0");
    // A second user of the same name and initials gets, and is given, a key of its own.
    const std::int32_t second = users.Insert(L"o'brien", L"OB", L"2.0");
    EXPECT_GT(first, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(repository->Query("SELECT ua_version FROM qv_user_adm WHERE ua_user_key = " + std::to_string(second)),
              "2.0");
    std::optional<UserAdmTableRow> row = users.GetByUserKey(first).GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->ua_name), L"O'Brien");
    EXPECT_EQ(Text(row->ua_initials), L"ob");

    const TIMESTAMP_STRUCT login{2021, 3, 4, 5, 6, 7, 0};
    // UpdateByName matches names ignoring case, so both O'Brien rows take the new initials,
    // version and login time. The zero fraction reads back as whole seconds.
    EXPECT_TRUE(users.UpdateByName(L"O'BRIEN", L"x", L"3'0", login));
    // Returns false when no name matches.
    EXPECT_FALSE(users.UpdateByName(L"nobody", L"x", L"3.0", login));
    EXPECT_EQ(repository->Query("SELECT string_agg(ua_initials || ua_version || ua_last_login, ',') FROM qv_user_adm "
                                "WHERE UPPER(ua_name) = 'O''BRIEN'"),
              "x3'02021-03-04 05:06:07,x3'02021-03-04 05:06:07");
    int found = 0;
    // GetByName also ignores case and returns both rows.
    for (UserAdmTableRow& each : users.GetByName(L"o'brien"))
    {
        EXPECT_EQ(Text(each.ua_version), L"3'0");
        ++found;
    }
    EXPECT_EQ(found, 2);

    // Repeated keys give one pair each: three keys, two pairs.
    const auto pairs = users.GetByUserKeys({first, 1, first});
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::make_pair(1, std::wstring(L"demo_user"))), 1);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::make_pair(first, std::wstring(L"O'Brien"))), 1);
}
