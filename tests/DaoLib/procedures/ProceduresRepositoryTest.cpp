/*
 * Runs the Teradata procedure, template and script table classes against a fixture database and
 * checks their effect with direct queries. Each test builds its tables on the fixture's one
 * statement, writes rows, then reads them back both through the class and through Query, whose
 * results join columns with '|' and show booleans as t or f. The checks cover case-insensitive
 * name matching, quote doubling, version copies into the _v tables, and the return values that
 * report whether any row changed.
 */
#include "../KindFourRepository.h"
#include "DaoLib/procedures/ProHeaderTableTeradata.h"
#include "DaoLib/procedures/ProLineTableTeradata.h"
#include "DaoLib/procedures/ScrHeaderTableTeradata.h"
#include "DaoLib/procedures/ScrLineTable.h"
#include "DaoLib/procedures/TemHeaderTableTeradata.h"
#include "DaoLib/procedures/TemLineTable.h"
#include "platform/ProcessLocale.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Empty subclass that gives TEST_F a fixture name carrying the repository, connection and
// statement.
class ProceduresRepositoryTest : public KindFourRepository
{
};

// Turns one wide-text column of every row into a std::wstring, keeping the row set's order, so a
// whole result can be compared as one vector.
template <typename Row, typename Member>
std::vector<std::wstring> ColumnTexts(RowSet<Row> rows, Member member)
{
    std::vector<std::wstring> texts;
    for (Row& row : rows)
        texts.push_back(Text(row.*member));
    return texts;
}
} // namespace

// Written through the view a Teradata repository writes through, read back, versioned, re-typed and deleted.
TEST_F(ProceduresRepositoryTest, ProcedureHeaderRoundTripThroughItsView)
{
    ProHeaderTableTeradata headers(KindFourRepository::Texts(), statement);
    // With true the row gets ph_updated one second before ph_created, and with false ph_updated
    // stays NULL, as the two queries below show; ph_user_key is written as 0 and ph_compiled as
    // NULL either way.
    EXPECT_TRUE(headers.Insert(1017, L"O'Proc", L"It's \"quoted\"", L"P", L"me", L"ok", true, 3));
    EXPECT_TRUE(headers.Insert(1018, L"another", L"", L"q", L"", L"", false, 0));
    EXPECT_EQ(Query("SELECT ph_user_key, ph_compiled IS NULL, ph_created - ph_updated, ph_connect_key "
                    "FROM qv_pro_header WHERE ph_obj_key = 1017"),
              "0|t|00:00:01|3")
        << "updated one second before the creation, compiled NULL";
    EXPECT_EQ(Query("SELECT ph_updated IS NULL FROM qv_pro_header WHERE ph_obj_key = 1018"), "t");

    // The name lookup ignores case and takes the quote as data, so o'PROC finds the row stored as
    // O'Proc.
    std::optional<ProHeaderTableRow> row = headers.GetByName(L"o'PROC");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ph_obj_key.GetValue(), 1017);
    EXPECT_EQ(Text(row->ph_purpose), L"It's \"quoted\"");
    // An unknown name gives an empty optional rather than throwing, and an unknown key gives an
    // empty row set.
    EXPECT_FALSE(headers.GetByName(L"missing"));
    EXPECT_TRUE(headers.GetByObjKey(999).IsEmpty());

    headers.CopyToVersion(3, 1017);
    // Copying a key that has no row inserts nothing, so the version table holds only the copy of
    // 1017.
    headers.CopyToVersion(4, 999);
    EXPECT_EQ(Query("SELECT ph_version_no, ph_name, ph_connect_key FROM qv_pro_header_v"), "3|O'Proc|3");

    headers.SetTypeByObjKey(1017, L"x");
    headers.SetConnectKeyByObjKey(1017, 2);
    std::wstring text;
    // The text handed back names qv_zt_pro_header, yet the query below sees ph_compiled set in
    // qv_pro_header, so in this fixture both names reach the same rows.
    headers.SetCompiledNowByObjKey(1017, &text);
    EXPECT_EQ(text, L"UPDATE yvdmeta.qv_zt_pro_header\nSET ph_compiled = CURRENT_TIMESTAMP WHERE ph_obj_key = 1017;");
    // Type lookups ignore case and compare only the first character: X finds the type x set above,
    // and Qz finds the type q stored for 1018.
    EXPECT_EQ(ColumnTexts(headers.GetByType(L"X"), &ProHeaderTableRow::ph_name), std::vector<std::wstring>{L"O'Proc"});
    EXPECT_EQ(ColumnTexts(headers.GetByType(L"Qz"), &ProHeaderTableRow::ph_name),
              std::vector<std::wstring>{L"another"});
    EXPECT_EQ(Query("SELECT ph_connect_key, ph_compiled IS NOT NULL FROM qv_pro_header WHERE ph_obj_key = 1017"),
              "2|t");

    // Compared in upper case, ANOTHER sorts before O'PROC, whereas a plain byte order would put
    // the capital O first.
    EXPECT_EQ(ColumnTexts(headers.GetAllOrderedByName(), &ProHeaderTableRow::ph_name),
              (std::vector<std::wstring>{L"another", L"O'Proc"}))
        << "ordered without regard to case";

    headers.DeleteByObjKey(1017);
    EXPECT_TRUE(headers.GetByObjKey(1017).IsEmpty());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_pro_header_v"), "1") << "the version copy stays";
}

TEST_F(ProceduresRepositoryTest, ProcedureHeaderWithAllColumnsAndNameClash)
{
    ProHeaderTableTeradata headers(KindFourRepository::Texts(), statement);
    // The nanosecond field 123456789 comes back from the query as 13:05:09.123, so the insert
    // keeps milliseconds only.
    const TIMESTAMP_STRUCT noon{2024, 2, 29, 13, 5, 9, 123456789};
    // The two nullopt arguments fill ph_compiled and ph_checkout_till with NULL, which the query
    // below checks.
    headers.InsertWithAllColumns(1020, L"full", L"p", L"P", 4, noon, noon, std::nullopt, L"a", L"s", L"Y", L"N", L"d'1",
                                 L"", L"", 5, std::nullopt, L"r", L"M", L"c", L"l", L"h", L"T", 9, 3);
    EXPECT_EQ(Query("SELECT ph_created, ph_compiled IS NULL, ph_checkout_till IS NULL, ph_doc_1, ph_template_key "
                    "FROM qv_pro_header WHERE ph_obj_key = 1020"),
              "2024-02-29 13:05:09.123|t|t|d'1|9");

    // FULL differs from full only in case, so the name lookup below finds two rows and throws
    // rather than picking one.
    headers.Insert(1021, L"FULL", L"", L"P", L"", L"", false, 0);
    EXPECT_EQ(ErrorOf([&] { headers.GetByName(L"Full"); }),
              "The metadata contains more rows than we expected to find. Try validating the metadata.\n"
              "(RowSet had more than one row)");
}

TEST_F(ProceduresRepositoryTest, ProcedureLinesInOrderThroughTheirViews)
{
    ProLineTableTeradata lines(KindFourRepository::Texts(), statement);
    // Lines are inserted out of order and one of them is empty; GetByObjKey returns them sorted by
    // line number, with the empty one kept.
    lines.Insert(1017, 3, L"end;");
    lines.Insert(1017, 1, L"begin -- it's");
    lines.Insert(1017, 2, L"");
    lines.Insert(1099, 1, L"other");
    EXPECT_EQ(ColumnTexts(lines.GetByObjKey(1017), &ProLineTableRow::pl_line),
              (std::vector<std::wstring>{L"begin -- it's", L"", L"end;"}));

    EXPECT_TRUE(lines.UpdateLineByObjKeyAndLineNo(1017, 2, L"null;"));
    EXPECT_FALSE(lines.UpdateLineByObjKeyAndLineNo(1017, 9, L"x")) << "no such line";
    lines.CopyToVersion(2, 1017);
    EXPECT_EQ(Query("SELECT string_agg(pl_version_no || ':' || pl_line_no || ':' || pl_line, ',' ORDER BY pl_line_no) "
                    "FROM qv_pro_line_v"),
              "2:1:begin -- it's,2:2:null;,2:3:end;");

    // Deleting reports whether any line was removed, so the second call finds none; only object
    // 1099's line is left in the table.
    EXPECT_TRUE(lines.DeleteByObjKey(1017));
    EXPECT_FALSE(lines.DeleteByObjKey(1017)) << "nothing left to delete";
    EXPECT_TRUE(lines.GetByObjKey(1017).IsEmpty());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_pro_line"), "1");
}

TEST_F(ProceduresRepositoryTest, TemplateHoldIsTakenAndReleasedOnlyWhenFreeOrOwn)
{
    TemHeaderTableTeradata templates(KindFourRepository::Texts(), statement);
    // A nullopt script language is stored as NULL; a new template gets user key 0 and equal
    // created and updated times.
    EXPECT_TRUE(templates.Insert(1040, L"O'Tem", L"p", L"S", L"me", std::nullopt));
    EXPECT_TRUE(templates.Insert(1041, L"other", L"p", L"S", L"me", 1));
    EXPECT_EQ(Query("SELECT th_user_key, th_created = th_updated, th_script_language_key IS NULL FROM qv_tem_header "
                    "WHERE th_obj_key = 1040"),
              "0|t|t");

    EXPECT_TRUE(templates.SetUserKeyByObjKey(1040, 5)) << "a free hold is taken";
    EXPECT_TRUE(templates.SetUserKeyByObjKey(1040, 5)) << "the own hold is taken again";
    EXPECT_FALSE(templates.SetUserKeyByObjKey(1040, 6)) << "another user's hold is not taken over";
    EXPECT_FALSE(templates.ClearUserKeyByObjKey(1040, 6)) << "nor released";
    EXPECT_TRUE(templates.SetUserKeyByObjKey(1041, 5));
    EXPECT_EQ(ColumnTexts(templates.GetByUserKey(5), &TemHeaderTableRow::th_name),
              (std::vector<std::wstring>{L"O'Tem", L"other"}));

    // Changes by user key touch the one template named, not every template the user holds.
    EXPECT_TRUE(templates.UpdateByUserKey(5, 1040, L"renamed", L"p2", L"T", L"you"));
    // Template 1041 is held by user 5, so an update naming user 6 matches no row and returns
    // false, and its name stays other.
    EXPECT_FALSE(templates.UpdateByUserKey(6, 1041, L"x", L"x", L"x", L"x"));
    EXPECT_EQ(Query("SELECT string_agg(th_name, ',' ORDER BY th_obj_key) FROM qv_tem_header"), "renamed,other");
    EXPECT_TRUE(templates.DeleteByUserKey(5, 1041));
    EXPECT_EQ(Query("SELECT string_agg(th_name, ',' ORDER BY th_obj_key) FROM qv_tem_header"), "renamed");

    // Clearing stores NULL rather than 0, so afterwards neither user key 5 nor 0 finds a template;
    // 1041 was already deleted above.
    EXPECT_TRUE(templates.ClearUserKeyByObjKey(1040, 5));
    EXPECT_TRUE(templates.GetByUserKey(5).IsEmpty());
    EXPECT_TRUE(templates.GetByUserKey(0).IsEmpty());
}

TEST_F(ProceduresRepositoryTest, TemplateHeaderUpdatesDeletesAndVersions)
{
    TemHeaderTableTeradata templates(KindFourRepository::Texts(), statement);
    templates.Insert(1040, L"Tem", L"p", L"S", L"me", 1);
    templates.Insert(1041, L"TEM", L"p", L"S", L"me", 1);
    EXPECT_EQ(ColumnTexts(templates.GetByName(L"tem"), &TemHeaderTableRow::th_name).size(), 2u);

    // Updates every row the name matches and leaves the names unchanged; the nullopt script
    // language becomes NULL, shown as '-' in the query below.
    EXPECT_TRUE(templates.UpdateByName(L"tem", L"both", L"U", L"O'Neil", std::nullopt));
    EXPECT_EQ(Query("SELECT string_agg(th_purpose || th_author || COALESCE(th_script_language_key::text, '-'), ',') "
                    "FROM qv_tem_header"),
              "bothO'Neil-,bothO'Neil-");
    // This renames 1040 to one, so the DeleteByName below removes only 1041 (TEM), and 1040 can
    // still be deleted by key afterwards.
    EXPECT_TRUE(templates.UpdateByObjKey(1040, L"one", L"p", L"S", L"a", 1));
    EXPECT_FALSE(templates.UpdateByObjKey(999, L"x", L"p", L"S", L"a", 1));
    templates.SetUpdatedNowByObjKey(1040);
    templates.CopyToVersion(3, 1040);
    EXPECT_EQ(Query("SELECT th_version_no, th_name, th_script_language_key FROM qv_tem_header_v"), "3|one|1");

    EXPECT_TRUE(templates.DeleteByName(L"Tem"));
    EXPECT_FALSE(templates.DeleteByObjKey(1041)) << "already deleted by its name";
    EXPECT_TRUE(templates.DeleteByObjKey(1040));

    TemLineTable lines(KindFourRepository::Texts(), statement);
    lines.Insert(1040, 2, L"b");
    lines.Insert(1040, 1, L"a'");
    EXPECT_EQ(ColumnTexts(lines.GetByObjKey(1040), &TemLineTableRow::tl_line),
              (std::vector<std::wstring>{L"a'", L"b"}));
    EXPECT_TRUE(lines.UpdateLineByObjKeyAndLineNo(1040, 2, L"B"));
    lines.CopyToVersion(2, 1040);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_tem_line_v WHERE tl_version_no = 2"), "2");
    EXPECT_TRUE(lines.DeleteByObjKey(1040));
    EXPECT_FALSE(lines.DeleteByObjKey(1040));
}

TEST_F(ProceduresRepositoryTest, TemplateUsersAreTheObjectsAndSourceMappingsThatLinkTheTemplate)
{
    // Sets up four objects with link attributes and three source mappings, only some of which
    // point at template 50. Traced against the expected list: 1005 counts for slots 2 and 7 but
    // not slot 3; 1011 counts for slot 2 only; 1003 and 1006 do not count at all, since 1006's
    // value 50 sits under indicator x or in a P row; mapping 2001 counts for its update key, 2002
    // for its custom key, and 2003 not at all.
    Execute("INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key) VALUES "
            "(1005, 'fact_sales', 5), (1011, 'conn', 11), (1003, 'host', 3), (1006, 'dim', 6);"
            "INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_ind_2, ta_val_2, ta_ind_3, ta_val_3, "
            "ta_ind_7, ta_val_7) VALUES "
            "(1005, 'L', '2', 50, '6', 50, '9', 50),"       // '6' is not a table link
            "(1011, 'L', '6', 50, '2', 50, NULL, NULL),"    // '2' is not a connection link
            "(1003, 'L', '1', 50, NULL, NULL, NULL, NULL)," // a host script has no template links
            "(1006, 'L', '1', 51, '1', NULL, 'x', 50);"
            "INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_ind_1, ta_val_1) VALUES (1006, 'P', '1', 50);"
            "INSERT INTO qv_source_mapping_att (sma_source_mapping_key, sma_update_template_key, "
            "sma_custom_template_key) VALUES (2001, 50, 51), (2002, NULL, 50), (2003, 52, NULL)");
    TemHeaderTableTeradata templates(KindFourRepository::Texts(), statement);
    std::vector<ITemHeaderTable::ObjectInfo> users = templates.GetObjectsUsingTemplate(50);
    // The rows come from one UNION ALL query with no ORDER BY, so they are sorted by key and
    // indicator code before comparing.
    std::sort(users.begin(), users.end(), [](const auto& left, const auto& right) {
        return std::pair{left.key, left.indicator.code} < std::pair{right.key, right.indicator.code};
    });
    const auto entry = [](std::int32_t key, std::int32_t type, wchar_t code, std::uint16_t category) {
        return std::tuple{key, type, Rdbms::TemplateIndicator{code, category}};
    };
    std::vector<std::tuple<std::int32_t, std::int32_t, Rdbms::TemplateIndicator>> found;
    for (const auto& user : users)
        found.emplace_back(user.key, user.objectType, user.indicator);
    // Source mappings come back with object type 69, with indicator 1 for the update key and
    // indicator 2 for the custom key.
    EXPECT_EQ(found, (std::vector{entry(1005, 5, L'2', 1), entry(1005, 5, L'9', 1), entry(1011, 11, L'6', 2),
                                  entry(2001, 69, L'1', 1), entry(2002, 69, L'2', 1)}))
        << "each entry carries its object's key; a custom template is reported as such";
    EXPECT_TRUE(templates.GetObjectsUsingTemplate(77).empty());
    EXPECT_TRUE(templates.GetByObjKey(1).IsEmpty()) << "the statement is free again";
}

TEST_F(ProceduresRepositoryTest, ScriptHeaderAndLines)
{
    ScrHeaderTableTeradata scripts(KindFourRepository::Texts(), statement);
    // As with procedures, true sets sh_updated one second before sh_created and false leaves it
    // NULL; the last argument is the connect key and the one before it the script language.
    EXPECT_TRUE(scripts.Insert(1009, L"O'Script", L"p", L"U", L"a", L"s", true, 1, 3));
    EXPECT_TRUE(scripts.Insert(1010, L"plain", L"p", L"U", L"a", L"s", false, std::nullopt, 3));
    EXPECT_EQ(Query("SELECT sh_user_key, sh_compiled IS NULL, sh_created - sh_updated, sh_script_language_key "
                    "FROM qv_scr_header WHERE sh_obj_key = 1009"),
              "0|t|00:00:01|1");
    EXPECT_EQ(Query("SELECT sh_updated IS NULL, sh_script_language_key IS NULL FROM qv_scr_header "
                    "WHERE sh_obj_key = 1010"),
              "t|t");
    ASSERT_TRUE(scripts.GetByName(L"o'SCRIPT"));
    // demo_host_script and demo_python_script are rows already in the fixture; compared in upper
    // case, they sort before O'SCRIPT and PLAIN.
    EXPECT_EQ(ColumnTexts(scripts.GetAllOrderedByName(), &ScrHeaderTableRow::sh_name),
              (std::vector<std::wstring>{L"demo_host_script", L"demo_python_script", L"O'Script", L"plain"}));

    scripts.SetTypeAndScriptLanguageByObjKey(1009, L"X", std::nullopt);
    scripts.SetTypeAndScriptLanguageByObjKey(1010, L"Y", 1);
    // The filter sh_obj_key > 1000 leaves out the fixture's own scripts; nullopt was stored as
    // NULL, shown here as '-'.
    EXPECT_EQ(Query("SELECT string_agg(sh_type || COALESCE(sh_script_language_key::text, '-'), ',' ORDER BY "
                    "sh_obj_key) FROM qv_scr_header WHERE sh_obj_key > 1000"),
              "X-,Y1");
    scripts.SetUpdatedNowByObjKey(1010);
    scripts.CopyToVersion(3, 1009);
    EXPECT_EQ(Query("SELECT sh_version_no, sh_name FROM qv_scr_header_v"), "3|O'Script");
    scripts.DeleteByObjKey(1009);
    EXPECT_TRUE(scripts.GetByObjKey(1009).IsEmpty());

    ScrLineTable lines(KindFourRepository::Texts(), statement);
    // Object 400 already has three script lines in the fixture, which this test copies to version
    // 4 and then deletes.
    EXPECT_EQ(ColumnTexts(lines.GetByObjKey(400), &ScrLineTableRow::sl_line).size(), 3u);
    lines.CopyToVersion(4, 400);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM qv_scr_line_v WHERE sl_version_no = 4"), "3");
    lines.Insert(1010, 1, L"echo 'hi'");
    EXPECT_EQ(ColumnTexts(lines.GetByObjKey(1010), &ScrLineTableRow::sl_line), std::vector<std::wstring>{L"echo 'hi'"});
    EXPECT_TRUE(lines.DeleteByObjKey(400));
    EXPECT_FALSE(lines.DeleteByObjKey(400));
}
