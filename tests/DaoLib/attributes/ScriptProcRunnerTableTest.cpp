/*
 * Checks ScriptProcRunnerTable, which keeps one settings row of twelve numbers and twelve texts in
 * qv_table_attributes under ta_type 'R' and ta_obj_key 0. SampleRow and SampleValues pair a row
 * with the value list that GetValueList must produce for it. The text tests record what Get and
 * Save send per dialect. Save replaces the row by a delete followed by an insert, wrapped in the
 * dialect's transaction form. The repository tests save, read back, and check that a refused save
 * leaves the earlier row and the other attribute rows alone.
 */
#include "DaoLib/scripts/ScriptProcRunnerTable.h"
#include "AttributesTestSupport.h"
#include "DaoLib/core/ColumnValues.h"
#include "tests/support/ErrorOf.h"

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// The column list as the table writes it: all twelve ta_val columns first, then all twelve ta_text
// columns, the last one without a trailing comma.
std::wstring RunnerColumns()
{
    std::wstring list;
    for (int n = 1; n <= 12; ++n)
        list += L"ta_val_" + std::to_wstring(n) + L", ";
    for (int n = 1; n <= 12; ++n)
        list += L"ta_text_" + std::to_wstring(n) + (n < 12 ? L", " : L"");
    return list;
}

// Entry 1: 7 and no text; entry 2: a text and no number; entry 3: both, negative and empty.
ScriptProcRunnerTableRow SampleRow()
{
    ScriptProcRunnerTableRow row;
    SetColumnNumber(row.entries[0].value, 7);
    SetColumnText(row.entries[1].text, L"it's", ScriptProcRunnerTableRow::TextWidth);
    SetColumnNumber(row.entries[2].value, -1);
    SetColumnText(row.entries[2].text, L"", ScriptProcRunnerTableRow::TextWidth);
    return row;
}

// The twelve numbers come first: 7 in slot 1 and -1 in slot 3. Then come the twelve texts: 'it''s'
// in slot 2 and '' in slot 3. Every unset column is NULL, and the empty text stays '' rather than
// NULL.
const std::wstring SampleValues = L"7, NULL, -1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                  L"NULL, 'it''s', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL";

DatabaseType TypeOf(const std::string& variant)
{
    // Converts the fixed repository's type field to DatabaseType for the context.
    return static_cast<DatabaseType>(DialectRepository(variant)->type);
}
} // namespace

TEST(ScriptProcRunnerTableTest, ValueListAndEmptiness)
{
    EXPECT_TRUE(ScriptProcRunnerTableRow().IsEmpty());
    EXPECT_EQ(SampleRow().GetValueList(), SampleValues);
    // A row of numbers only is settings too.
    ScriptProcRunnerTableRow numbers;
    // A zero still counts as set, because emptiness depends on nulls and not on values.
    SetColumnNumber(numbers.entries[11].value, 0);
    EXPECT_FALSE(numbers.IsEmpty());
    ScriptProcRunnerTableRow texts;
    SetColumnText(texts.entries[4].text, L"x", ScriptProcRunnerTableRow::TextWidth);
    EXPECT_FALSE(texts.IsEmpty());
    // A text of 65 characters against a width of 64 is refused with invalid_argument before
    // anything is stored.
    EXPECT_THROW(SetColumnText(texts.entries[4].text, std::wstring(65, L'x'), 64), std::invalid_argument);
}

TEST(ScriptProcRunnerTableTest, SaveDeletesAndInsertsInOneTransaction)
{
    // This is the text Get sends on SqlServer.
    const std::wstring select = L"SELECT " + RunnerColumns() + L"\nFROM dbo.qv_table_attributes \n"
                                + L"WHERE ta_type = 'R' AND ta_obj_key = 0;";
    const auto remove = [](const std::wstring& prefix, const std::wstring& terminator) {
        return L"DELETE FROM " + prefix + L"qv_table_attributes \nWHERE ta_type = 'R' AND ta_obj_key = 0" + terminator;
    };
    const auto insert = [](const std::wstring& prefix, const std::wstring& terminator) {
        return L"INSERT INTO " + prefix + L"qv_table_attributes (ta_obj_key, ta_type, " + RunnerColumns()
               + L")\nVALUES (0, 'R', " + SampleValues + L")" + terminator;
    };
    {
        auto statement = std::make_shared<RecordingStatement>();
        ScriptProcRunnerTable table(RepositoryContext(DialectTexts("SqlServer"), DatabaseSqlServer), statement);
        EXPECT_TRUE(table.Get().IsEmpty());
        // The empty save sends only the delete, with no transaction and no insert. The full save
        // sends its delete and insert between BEGIN and COMMIT.
        table.Save(ScriptProcRunnerTableRow());
        table.Save(SampleRow());
        EXPECT_EQ(statement->texts,
                  (std::vector<std::wstring>{select, remove(L"dbo.", L";"), L"BEGIN TRANSACTION;",
                                             remove(L"dbo.", L";"), insert(L"dbo.", L";"), L"COMMIT TRANSACTION;"}));
    }
    {
        auto statement = std::make_shared<RecordingStatement>();
        ScriptProcRunnerTable table(RepositoryContext(DialectTexts("Oracle"), DatabaseOracle), statement);
        table.Save(SampleRow());
        // Oracle sends both statements as one block in one text, and each inner statement still
        // ends with a semicolon.
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{L"BEGIN\n" + remove(L"dw.", L";") + L"\n"
                                                              + insert(L"dw.", L";") + L"\nEND;"});
    }
    {
        auto statement = std::make_shared<RecordingStatement>();
        ScriptProcRunnerTable table(RepositoryContext(DialectTexts("Db2"), TypeOf("Db2")), statement);
        table.Save(SampleRow());
        // Db2 does the same inside BEGIN ATOMIC.
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{L"BEGIN ATOMIC\n" + remove(L"DWH.", L";") + L"\n"
                                                              + insert(L"DWH.", L";") + L"\nEND;"});
    }
}

TEST(ScriptProcRunnerTableTest, InvalidRowIsRefusedBeforeTheOldOneGoes)
{
    auto statement = std::make_shared<RecordingStatement>();
    ScriptProcRunnerTable table(RepositoryContext(DialectTexts("Teradata"), DatabaseTeradata), statement);
    ScriptProcRunnerTableRow row = SampleRow();
    *row.entries[5].value.GetIndicator() = 3;
    EXPECT_EQ(ErrorOf([&] { table.Save(row); }), "Data is not valid");
    EXPECT_TRUE(statement->texts.empty()) << "nothing deleted";
}

class ScriptProcRunnerRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ScriptProcRunnerRepositoryTest, SavedSettingsReadBack)
{
    // Counts the other attribute rows first, to show that Save touches only the 'R' row.
    const std::string otherRows = repository->Query("SELECT COUNT(*) FROM qv_table_attributes WHERE ta_type <> 'R'");
    ScriptProcRunnerTable table(RepositoryContext(Texts(), DatabaseTeradata), NewStatement());
    EXPECT_TRUE(table.Get().IsEmpty());
    table.Save(SampleRow());
    ScriptProcRunnerTableRow read = table.Get();
    EXPECT_EQ(read.GetValueList(), SampleValues);

    // Numbers without texts are kept, not dropped.
    ScriptProcRunnerTableRow numbers;
    SetColumnNumber(numbers.entries[0].value, 1);
    SetColumnNumber(numbers.entries[11].value, 12);
    table.Save(numbers);
    // COALESCE shows the null text as NULL, proving that numbers saved without texts are kept.
    EXPECT_EQ(repository->Query("SELECT ta_val_1, ta_val_12, COALESCE(ta_text_1, 'NULL') FROM qv_table_attributes "
                                "WHERE ta_type = 'R' AND ta_obj_key = 0"),
              "1|12|NULL");
    EXPECT_EQ(repository->Query("SELECT COUNT(*) FROM qv_table_attributes WHERE ta_type <> 'R'"), otherRows)
        << "only the runner row changes";

    // Saving an empty row leaves no row, so Get comes back empty.
    table.Save(ScriptProcRunnerTableRow());
    EXPECT_TRUE(table.Get().IsEmpty());
}

TEST_F(ScriptProcRunnerRepositoryTest, FailedInsertKeepsTheOldSettings)
{
    ScriptProcRunnerTable table(RepositoryContext(Texts(), DatabaseTeradata), NewStatement());
    table.Save(SampleRow());
    // The new constraint makes inserting -2 fail. The delete and insert share one transaction, so
    // the delete is undone and the sample row stays.
    repository->Execute("ALTER TABLE qv_table_attributes ADD CONSTRAINT positive CHECK (ta_val_2 > 0)");
    ScriptProcRunnerTableRow refused;
    SetColumnNumber(refused.entries[1].value, -2);
    EXPECT_THROW(table.Save(refused), std::runtime_error);
    EXPECT_EQ(table.Get().GetValueList(), SampleValues);
}

TEST_F(ScriptProcRunnerRepositoryTest, TextBeyondItsWidthIsReported)
{
    // Stores a text wider than the row's text width, bypassing the table. Get reports it as
    // invalid data instead of cutting it.
    repository->Execute(
        "INSERT INTO qv_table_attributes (ta_obj_key, ta_type, ta_text_3) VALUES (0, 'R', REPEAT('t', 65))");
    ScriptProcRunnerTable table(RepositoryContext(Texts(), DatabaseTeradata), NewStatement());
    EXPECT_EQ(ErrorOf([&] { table.Get(); }), "Data is not valid");
}
