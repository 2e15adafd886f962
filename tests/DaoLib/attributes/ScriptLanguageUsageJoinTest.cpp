/*
 * Checks ScriptLanguageUsageJoin, which lists every script language with the template and script
 * headers that use it. The first test builds the expected query from each dialect's prefix plus
 * its terminator, runs GetAll over a RecordingStatement for all four dialects, and checks that
 * exactly one text is sent and no rows come back. The second test runs GetAll against a live
 * repository. It renders each row as text and compares the rows with those expected from the
 * inserted rows plus the fixture's own script headers.
 */
#include "DaoLib/scripts/ScriptLanguageUsageJoin.h"
#include "AttributesTestSupport.h"

#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Builds the join for one prefix: a LEFT JOIN onto a UNION of template headers tagged 4 and script
// headers tagged 3. A language with no user still yields one row, with null usage columns.
std::wstring Query(const std::wstring& prefix)
{
    return L"SELECT sl_key, sl_name, sl_description, sl_file_extension, sl_command, usage_obj_key, usage_obj_type, "
           L"usage_obj_name\n"
           L"  FROM "
           + prefix
           + L"qv_script_language\n"
             L"  LEFT JOIN (\n"
             L"              SELECT th_obj_key usage_obj_key,\n"
             L"                     4 usage_obj_type,\n"
             L"                     th_name usage_obj_name,\n"
             L"                     th_script_language_key usage_script_language_key\n"
             L"                FROM "
           + prefix
           + L"qv_tem_header\n"
             L"              UNION\n"
             L"              SELECT sh_obj_key usage_obj_key,\n"
             L"                     3 usage_obj_type,\n"
             L"                     sh_name usage_obj_name,\n"
             L"                     sh_script_language_key usage_script_language_key\n"
             L"                FROM "
           + prefix
           + L"qv_scr_header\n"
             L"            ) usage\n"
             L"         ON usage_script_language_key = sl_key\n"
             L"ORDER BY sl_key\n";
}
} // namespace

TEST(ScriptLanguageUsageJoinTest, OneTextForEveryDatabase)
{
    for (const std::string variant : {"SqlServer", "Db2", "Teradata", "Oracle"})
    {
        SCOPED_TRACE(variant);
        auto statement = std::make_shared<RecordingStatement>();
        // The same prefix and terminator that configure the join also build the expected text.
        const auto [prefix, terminator] = DialectTexts(variant);
        ScriptLanguageUsageJoin join(DialectTexts(variant), statement);
        // The recorder returns no rows, so the result is empty while the text is still captured.
        EXPECT_TRUE(join.GetAll().IsEmpty());
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{Query(prefix) + terminator});
    }
}

class ScriptLanguageUsageRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ScriptLanguageUsageRepositoryTest, EachLanguageWithItsUsers)
{
    // Two templates use language 1. The template with a NULL language matches no language and must
    // not appear. Language 2 has no user.
    repository->Execute(
        "INSERT INTO qv_tem_header (th_obj_key, th_name, th_script_language_key) VALUES "
        "(500, 'tem_a', 1), (501, 'tem_b', 1), (502, 'tem_none', NULL); "
        "INSERT INTO qv_script_language (sl_key, sl_name, sl_file_extension) VALUES (2, 'Unused', 'u')");
    ScriptLanguageUsageJoin join(Texts(), NewStatement());
    std::vector<std::wstring> rows;
    for (ScriptLanguageUsageJoinRow& row : join.GetAll())
    {
        // A dash stands for a language whose usage columns are null.
        std::wstring usage = L"-";
        if (!row.usage_obj_name.IsNull())
            usage = std::to_wstring(row.usage_obj_type.GetValue()) + L":"
                    + std::to_wstring(row.usage_obj_key.GetValue()) + L":" + Text(row.usage_obj_name);
        rows.push_back(std::to_wstring(row.sl_key.GetValue()) + L" " + usage);
    }
    // The query orders only by sl_key, so rows within one language have no fixed order. Both sides
    // are sorted before comparing.
    std::sort(rows.begin(), rows.end());
    // Language 1's script headers come from the fixture, so they are read back and rendered in the
    // same "1 3:key:name" form, joined by commas.
    const std::string scripts =
        repository->Query("SELECT string_agg('1 3:' || sh_obj_key || ':' || sh_name, ',' ORDER BY sh_obj_key) "
                          "FROM qv_scr_header WHERE sh_script_language_key = 1");
    std::vector<std::wstring> expected{L"1 4:500:tem_a", L"1 4:501:tem_b", L"2 -"};
    std::wstring script;
    // The appended comma flushes the last piece, and empty pieces are skipped. Each byte is
    // widened on its own, which matches only single-byte text.
    for (const char unit : scripts + ",")
    {
        if (unit != ',')
            script += static_cast<wchar_t>(unit);
        else if (!script.empty())
            expected.push_back(std::exchange(script, L""));
    }
    std::sort(expected.begin(), expected.end());
    // Three fixed entries plus at least one fixture script make four.
    EXPECT_GE(expected.size(), 4u) << "the fixture has a host script in Python";
    EXPECT_EQ(rows, expected);
}
