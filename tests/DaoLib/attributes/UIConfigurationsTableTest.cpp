/*
 * Checks UIConfigurationsTable and its Oracle subclass against qv_ui_config. MakeVariant picks the
 * Oracle class for Oracle and the common class for every other dialect, so each text case runs
 * through IUIConfigurationsTable on a fresh RecordingStatement. The repository test covers
 * case-blind look-ups by name, and the document column that GetByNameWithJson reads and
 * UpdateByName writes. It also covers refusing a rename onto a name that another key holds.
 */
#include "DaoLib/attributes/UIConfigurationsTable.h"
#include "AttributesTestSupport.h"
#include "DaoLib/attributes/UIConfigurationsTableOracle.h"
#include "tests/support/ErrorOf.h"

#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// One call with its dialect, its trace label and the single text it must record.
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IUIConfigurationsTable&)> run;
    std::wstring expected;
};

// Only Oracle has its own class; its insert takes uc_key from a sequence, as its case shows.
std::unique_ptr<IUIConfigurationsTable> MakeVariant(const std::string& variant,
                                                    std::shared_ptr<RecordingStatement> statement)
{
    if (variant == "Oracle")
        return std::make_unique<UIConfigurationsTableOracle>(DialectTexts(variant), statement);
    return std::make_unique<UIConfigurationsTable>(DialectTexts(variant), statement);
}
} // namespace

TEST(UIConfigurationsTableTest, EachOperationWritesItsText)
{
    const std::wstring select = L"SELECT uc_key, uc_name, uc_type, uc_description";
    // One insert call is shared by four cases, so the Oracle text is the only one that differs.
    const auto insert = [](IUIConfigurationsTable& t) { t.Insert(L"O'Grid", L"grid", L"it's"); };
    // The Oracle texts end without a semicolon; the other dialects' texts end with one.
    const std::vector<Case> cases{
        {"SqlServer", "GetAll", [](auto& t) { t.GetAll(); }, select + L"\n FROM dbo.qv_ui_config\nORDER BY uc_key\n;"},
        {"Oracle", "GetByNameWithJson", [](auto& t) { t.GetByNameWithJson(L"O'Grid"); },
         select + L", uc_config_json\n FROM dw.qv_ui_config\nWHERE UPPER(uc_name) = UPPER('O''Grid')\n"},
        {"Db2", "GetByName", [](auto& t) { t.GetByName(L"O'Grid"); },
         select + L"\n FROM DWH.qv_ui_config\nWHERE UPPER(uc_name) = UPPER('O''Grid')\n;"},
        // Matched as the look-ups match.
        {"Teradata", "UpdateByName", [](auto& t) { (void)t.UpdateByName(L"O'Grid", L"grid", L"d", L"{\"a\":\"'\"}"); },
         L"UPDATE dwh.qv_ui_config\n   SET uc_name = 'O''Grid',\n       uc_description = 'd',\n       "
         L"uc_config_json  = '{\"a\":\"''\"}',\n       uc_type = 'grid'\n WHERE UPPER(uc_name) = UPPER('O''Grid');"},
        {"SqlServer", "Insert", insert,
         L"INSERT INTO dbo.qv_ui_config\n(uc_name, uc_type, uc_description)\nVALUES (\n'O''Grid',\n'grid',\n'it''s'\n);"},
        {"Db2", "Insert", insert,
         L"INSERT INTO DWH.qv_ui_config\n(uc_name, uc_type, uc_description)\nVALUES (\n'O''Grid',\n'grid',\n'it''s'\n);"},
        {"Teradata", "Insert", insert,
         L"INSERT INTO dwh.qv_ui_config\n(uc_name, uc_type, uc_description)\nVALUES (\n'O''Grid',\n'grid',\n'it''s'\n);"},
        {"Oracle", "Insert", insert,
         L"INSERT INTO dw.qv_ui_config\n(uc_key,uc_name, uc_type, uc_description)\nVALUES (\ndw.qv_ui_config_seq.nextval,\n"
         L"'O''Grid',\n'grid',\n'it''s'\n)"},
        // The rename runs only while no other configuration has the name.
        {"SqlServer", "UpdateByKey", [](auto& t) { (void)t.UpdateByKey(-3, L"O'Grid", L"grid", L"d"); },
         L"UPDATE dbo.qv_ui_config\n   SET uc_name = 'O''Grid',\n       uc_description = 'd',\n       "
         L"uc_type = 'grid'\n WHERE uc_key = -3\n   AND NOT EXISTS (SELECT 1 FROM dbo.qv_ui_config WHERE "
         L"UPPER(uc_name) = UPPER('O''Grid') AND uc_key <> -3);"},
        {"Oracle", "DeleteByKey", [](auto& t) { (void)t.DeleteByKey(1000000); },
         L"DELETE FROM dw.qv_ui_config\n WHERE uc_key = 1000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        const auto table = MakeVariant(c.variant, statement);
        c.run(*table);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

class UIConfigurationsRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(UIConfigurationsRepositoryTest, ConfigurationsWithAndWithoutTheirDocuments)
{
    UIConfigurationsTable table(Texts(), NewStatement());
    // Insert writes name, type and description only, so no document is stored yet.
    table.Insert(L"O'Grid", L"grid", L"it's");
    table.Insert(L"Chart", L"chart", L"");
    // The lower-case name finds "O'Grid" because both sides go through UPPER.
    const std::optional<UIConfigurationsTableRow> grid = table.GetByName(L"o'grid");
    ASSERT_TRUE(grid);
    const std::int32_t gridKey = grid->uc_key.GetValue();
    EXPECT_EQ(Text(grid->uc_type), L"grid");
    EXPECT_TRUE(table.GetByNameWithJson(L"O'GRID")->uc_config_json.IsNull()) << "the insert leaves no document";

    std::wstring json = L"{\"title\": \"Müller's Übersicht 日本\", \"pad\": \"";
    // Pads the document to 40000 characters in all; the 2 leaves room for the closing quote and
    // brace.
    json += std::wstring(40000 - json.size() - 2, L'p') + L"\"}";
    EXPECT_TRUE(table.UpdateByName(L"O'GRID", L"grid2", L"d", json));
    const std::optional<UIConfigurationsJsonTableRow> withJson = table.GetByNameWithJson(L"o'grid");
    ASSERT_TRUE(withJson);
    EXPECT_EQ(Text(withJson->uc_config_json), json);
    // UpdateByName also writes uc_name from the caller's spelling, so the stored name becomes
    // "O'GRID".
    EXPECT_EQ(Text(withJson->uc_name), L"O'GRID") << "written back in the caller's case";
    EXPECT_FALSE(table.UpdateByName(L"missing", L"t", L"d", L"{}"));

    std::vector<std::wstring> names;
    for (UIConfigurationsTableRow& row : table.GetAll())
        names.push_back(Text(row.uc_name));
    // GetAll orders by uc_key, and the grid, inserted first, is listed first.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"O'GRID", L"Chart"}));

    // A rename onto another configuration's name is refused; onto its own name in another case, allowed.
    EXPECT_EQ(ErrorOf([&] { (void)table.UpdateByKey(gridKey, L"CHART", L"grid", L"d"); }),
              "UI configuration " + std::to_string(gridKey)
                  + " cannot be renamed to [CHART]: a configuration of that name exists");
    EXPECT_EQ(Text(table.GetByName(L"o'grid")->uc_type), L"grid2") << "the refused rename changed nothing";
    // The clash check excludes the row's own key, so a change of case alone is allowed.
    EXPECT_TRUE(table.UpdateByKey(gridKey, L"o'grid", L"grid3", L"e"));
    EXPECT_EQ(Text(table.GetByNameWithJson(L"O'Grid")->uc_config_json), json) << "UpdateByKey keeps the document";
    // An unknown key updates nothing and returns false.
    EXPECT_FALSE(table.UpdateByKey(999, L"Other", L"t", L"d"));
    // Even with a clashing name, a missing key is reported as false rather than as a clash.
    EXPECT_FALSE(table.UpdateByKey(999, L"Chart", L"t", L"d")) << "nothing to rename is no clash";

    EXPECT_TRUE(table.DeleteByKey(gridKey));
    // The row is already gone, so the second delete returns false.
    EXPECT_FALSE(table.DeleteByKey(gridKey));
    EXPECT_FALSE(table.GetByName(L"O'Grid"));
}

TEST_F(UIConfigurationsRepositoryTest, DocumentBeyondItsWidthIsReported)
{
    // The column is widened and holds 40001 characters, one more than the document width the test
    // above fills.
    repository->Execute("ALTER TABLE qv_ui_config ALTER COLUMN uc_config_json TYPE varchar(40001); "
                        "INSERT INTO qv_ui_config (uc_name, uc_config_json) VALUES ('big', REPEAT('x', 40001))");
    UIConfigurationsTable table(Texts(), NewStatement());
    // The look-up with the document reports invalid data, while GetByName, which does not select
    // the document, still reads the row.
    EXPECT_EQ(ErrorOf([&] { table.GetByNameWithJson(L"big"); }), "Data is not valid");
    EXPECT_TRUE(table.GetByName(L"big")) << "without the document the row reads";
}
