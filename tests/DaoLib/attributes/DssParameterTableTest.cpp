/*
 * Tests DssParameterTable in three ways: the SQL text each operation sends per dialect, the
 * refusal of an update that has nothing to set, and a round trip on the PostgreSQL fixture
 * repository. The expected texts show names matched as UPPER(...) = UPPER(...) in every lookup,
 * update and delete. Insert and UpdateValueAndCommentsByName name only the columns whose optional
 * arguments are set. The repository test first empties dss_parameter, so GetAll and the final name
 * list see only the rows it writes.
 */
#include "DaoLib/attributes/DssParameterTable.h"
#include "AttributesTestSupport.h"
#include "tests/support/ErrorOf.h"

#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IDssParameterTable&)> run;
    std::wstring expected;
};

// Renders each row as name=value. The expected "Alpha=" below shows that a NULL value comes out as
// empty text.
std::vector<std::wstring> Names(RowSet<DssParameterTableRow> rows)
{
    std::vector<std::wstring> names;
    for (DssParameterTableRow& row : rows)
        names.push_back(Text(row.dss_parameter_name) + L"=" + Text(row.dss_parameter_value));
    return names;
}
} // namespace

TEST(DssParameterTableTest, EachOperationWritesItsText)
{
    const std::wstring select = L"SELECT dss_parameter_name, dss_parameter_value, dss_parameter_comments, "
                                L"dss_parameter_type\n";
    // An argument of std::nullopt leaves its column out of the text, while an empty string is
    // still written as ''; the "Insert all" and "Insert comments" cases show the difference.
    const std::vector<Case> cases{
        {"SqlServer", "Insert name only", [](auto& t) { t.Insert(L"O'Name", std::nullopt, std::nullopt); },
         L"INSERT INTO dbo.dss_parameter\n(dss_parameter_name)\nVALUES\n('O''Name');"},
        {"Oracle", "Insert all", [](auto& t) { t.Insert(L"n", L"it's", L""); },
         L"INSERT INTO dw.dss_parameter\n(dss_parameter_name, dss_parameter_value, dss_parameter_comments)\nVALUES\n"
         L"('n', 'it''s', '')"},
        {"Db2", "Insert comments", [](auto& t) { t.Insert(L"n", std::nullopt, L"c"); },
         L"INSERT INTO DWH.dss_parameter\n(dss_parameter_name, dss_parameter_comments)\nVALUES\n('n', 'c');"},
        {"Teradata", "GetAll", [](auto& t) { t.GetAll(); },
         select + L"FROM dwh.dss_parameter\nORDER BY dss_parameter_name;"},
        {"Oracle", "GetByName", [](auto& t) { t.GetByName(L"O'Name"); },
         select + L"FROM dw.dss_parameter\nWHERE UPPER(dss_parameter_name) = UPPER('O''Name')"},
        {"SqlServer", "UpdateValueAndCommentsByName",
         [](auto& t) { (void)t.UpdateValueAndCommentsByName(L"n", L"v'", L"c"); },
         L"UPDATE dbo.dss_parameter SET\ndss_parameter_value = 'v''', dss_parameter_comments = 'c'\n"
         L"WHERE UPPER(dss_parameter_name) = UPPER('n');"},
        {"Db2", "UpdateValueAndCommentsByName comments",
         [](auto& t) { (void)t.UpdateValueAndCommentsByName(L"n", std::nullopt, L"c"); },
         L"UPDATE DWH.dss_parameter SET\ndss_parameter_comments = 'c'\nWHERE UPPER(dss_parameter_name) = UPPER('n');"},
        // The rename runs only while no other parameter has the new name.
        {"SqlServer", "UpdateNameByName", [](auto& t) { (void)t.UpdateNameByName(L"old", L"O'New"); },
         L"UPDATE dbo.dss_parameter SET     dss_parameter_name = 'O''New' WHERE UPPER(dss_parameter_name) = "
         L"UPPER('old') AND NOT EXISTS (SELECT 1 FROM dbo.dss_parameter WHERE UPPER(dss_parameter_name) = "
         L"UPPER('O''New') AND UPPER(dss_parameter_name) <> UPPER('old'));"},
        {"Oracle", "DeleteByName", [](auto& t) { (void)t.DeleteByName(L"n"); },
         L"DELETE FROM dw.dss_parameter WHERE UPPER(dss_parameter_name) = UPPER('n')"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        // The same per-case pattern as the other text tests: a new recording statement and table
        // for each case.
        DssParameterTable table(MakeRepositoryContext(*DialectRepository(c.variant)), statement);
        c.run(table);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

// With both value and comments unset the update would have no SET list, so it must fail with this
// message.
TEST(DssParameterTableTest, UpdateNeedsAValueOrComments)
{
    auto statement = std::make_shared<RecordingStatement>();
    DssParameterTable table(MakeRepositoryContext(*DialectRepository("SqlServer")), statement);
    EXPECT_EQ(ErrorOf([&] { (void)table.UpdateValueAndCommentsByName(L"n", std::nullopt, std::nullopt); }),
              "Updating parameter [n] needs a value or comments");
    // The check happens before any text is sent.
    EXPECT_TRUE(statement->texts.empty());
}

class DssParameterRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(DssParameterRepositoryTest, ParametersByNameInAnyLetterCase)
{
    // The fixture may already hold parameters; clearing them keeps GetAll's result down to the two
    // rows written here.
    repository->Execute("DELETE FROM dss_parameter");
    DssParameterTable table(MakeRepositoryContext(settings), NewStatement());
    // The name contains a quote and the value non-ASCII letters and a quote, so both escaping and
    // conversion are exercised.
    table.Insert(L"O'Region", L"Zürich's", std::nullopt);
    table.Insert(L"Alpha", std::nullopt, L"note");
    // Read directly, this shows NULL stored for each omitted column. COALESCE makes the NULLs
    // visible, and the rows are joined by newlines.
    EXPECT_EQ(repository->Query("SELECT dss_parameter_name || '|' || COALESCE(dss_parameter_value, 'NULL') || '|' "
                                "|| COALESCE(dss_parameter_comments, 'NULL') FROM dss_parameter ORDER BY 1"),
              "Alpha|NULL|note\nO'Region|Zürich's|NULL");
    // GetAll orders by name, so Alpha comes before O'Region.
    EXPECT_EQ(Names(table.GetAll()), (std::vector<std::wstring>{L"Alpha=", L"O'Region=Zürich's"}));
    EXPECT_EQ(Names(table.GetByName(L"o'REGION")), (std::vector<std::wstring>{L"O'Region=Zürich's"}));
    // A leading space is not trimmed, so " o'region" matches no name.
    EXPECT_TRUE(table.GetByName(L" o'region").IsEmpty());

    // Only the value is set; the existing comment "note" stays, as the query below shows.
    EXPECT_TRUE(table.UpdateValueAndCommentsByName(L"ALPHA", L"1", std::nullopt));
    EXPECT_EQ(repository->Query("SELECT dss_parameter_value, dss_parameter_comments FROM dss_parameter "
                                "WHERE dss_parameter_name = 'Alpha'"),
              "1|note");
    // No parameter has this name, so the update reports false.
    EXPECT_FALSE(table.UpdateValueAndCommentsByName(L"missing", L"1", std::nullopt));

    // A rename onto another parameter's name is refused and changes nothing; a change of case is allowed.
    EXPECT_EQ(ErrorOf([&] { (void)table.UpdateNameByName(L"alpha", L"O'REGION"); }),
              "Parameter [alpha] cannot be renamed to [O'REGION]: a parameter of that name exists");
    // The NOT EXISTS check leaves out the row's own name (the <> UPPER(old) condition), so
    // renaming alpha to ALPHA does not count as a clash.
    EXPECT_TRUE(table.UpdateNameByName(L"alpha", L"ALPHA"));
    EXPECT_TRUE(table.UpdateNameByName(L"ALPHA", L"Beta"));
    EXPECT_FALSE(table.UpdateNameByName(L"missing", L"Gamma"));
    // With no row to rename the call returns false instead of throwing, even though the new name
    // belongs to an existing parameter.
    EXPECT_FALSE(table.UpdateNameByName(L"missing", L"O'Region")) << "nothing to rename is no clash";
    EXPECT_EQ(repository->Query("SELECT dss_parameter_name FROM dss_parameter ORDER BY 1"), "Beta\nO'Region");

    // Delete matches in any letter case, so "beta" removes "Beta"; the second delete then finds
    // nothing.
    EXPECT_TRUE(table.DeleteByName(L"beta"));
    EXPECT_FALSE(table.DeleteByName(L"beta"));
}
