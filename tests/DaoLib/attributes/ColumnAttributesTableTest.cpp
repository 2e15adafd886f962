/*
 * Tests ColumnAttributesTable in two ways: against a RecordingStatement, where the SQL text each
 * operation sends is compared word for word per dialect, and against the PostgreSQL fixture
 * repository, where rows are written, read back, updated and deleted. The text test builds a new
 * statement and table for each case, so the recorded texts hold only what that one call sent. The
 * dialects differ here only by the table prefix and terminator that DialectTexts hands the table.
 */
#include "DaoLib/attributes/ColumnAttributesTable.h"
#include "AttributesTestSupport.h"

#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// One text case: the dialect that supplies prefix and terminator, a label for the trace, the call
// to make, and the single text that call must send.
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(IColumnAttributesTable&)> run;
    std::wstring expected;
};
} // namespace

TEST(ColumnAttributesTableTest, EachOperationWritesItsText)
{
    // Both reads share this column list and differ only in what follows it.
    const std::wstring select = L"SELECT ca_obj_key, ca_col_key, ca_att_type, ca_att_values_json\n";
    // Each text value carries a quote, so the expected text shows it doubled, as in O'Type
    // becoming 'O''Type'. Oracle has an empty terminator, so its texts end at the newline or the
    // last condition, where the other dialects append ";".
    const std::vector<Case> cases{
        {"Oracle", "GetAll", [](auto& t) { t.GetAll(); },
         select + L" FROM dw.qv_column_attributes\nORDER BY ca_obj_key\n"},
        {"SqlServer", "GetByObjKeyColKeyAndType", [](auto& t) { t.GetByObjKeyColKeyAndType(1, -2, L"O'Type"); },
         select
             + L" FROM dbo.qv_column_attributes\nWHERE ca_obj_key = 1 AND ca_col_key = -2 "
               L"AND UPPER(ca_att_type) = UPPER('O''Type')\n;"},
        {"Teradata", "Insert", [](auto& t) { t.Insert(1, 2, L"O'Type", L"{\"a\": \"it's\"}"); },
         L"INSERT INTO dwh.qv_column_attributes\n(ca_obj_key, ca_col_key, ca_att_type, ca_att_values_json)\n"
         L"VALUES (\n1,\n2,\n'O''Type',\n'{\"a\": \"it''s\"}'\n);"},
        {"Db2", "UpdateByObjKeyColKeyAndType",
         [](auto& t) { (void)t.UpdateByObjKeyColKeyAndType(1, 2, L"O'Type", L"'"); },
         L"UPDATE DWH.qv_column_attributes\n SET ca_att_values_json = ''''\n WHERE ca_obj_key = 1 AND ca_col_key = 2 "
         L"AND UPPER(ca_att_type) = UPPER('O''Type');"},
        {"Oracle", "DeleteByObjKeyColKeyAndType", [](auto& t) { (void)t.DeleteByObjKeyColKeyAndType(1, 2, L"x"); },
         L"DELETE FROM dw.qv_column_attributes\n WHERE ca_obj_key = 1 AND ca_col_key = 2 "
         L"AND UPPER(ca_att_type) = UPPER('x')"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        ColumnAttributesTable table(DialectTexts(c.variant), statement);
        c.run(table);
        // Comparing the whole vector also fails if the call sends a second statement or none at
        // all.
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

class ColumnAttributesRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ColumnAttributesRepositoryTest, EachColumnKeepsItsOwnAttributes)
{
    ColumnAttributesTable table(Texts(), NewStatement());
    // The value has 12 fixed units (quote, non-ASCII word, space, apostrophe, closing apostrophe
    // and quote) around 39988 'j's, which makes 40000, so the round trip covers escaping,
    // non-ASCII text and a long value together.
    const std::wstring longJson = L"\"Ünïcödé '" + std::wstring(40000 - 12, L'j') + L"'\"";
    ASSERT_EQ(longJson.size(), 40000u);
    table.Insert(5, 1, L"Mask", longJson);
    table.Insert(5, 2, L"Mask", L"{}");

    // The type is matched in any letter case, so "MASK" finds the row stored as "Mask".
    EXPECT_EQ(Text(table.GetByObjKeyColKeyAndType(5, 1, L"MASK")->ca_att_values_json), longJson);
    // Update reports true because a row for column 2 exists.
    EXPECT_TRUE(table.UpdateByObjKeyColKeyAndType(5, 2, L"mask", L"{\"it's\": 2}"));
    EXPECT_EQ(Text(table.GetByObjKeyColKeyAndType(5, 1, L"Mask")->ca_att_values_json), longJson)
        << "column 1 is untouched";
    EXPECT_EQ(Text(table.GetByObjKeyColKeyAndType(5, 2, L"Mask")->ca_att_values_json), L"{\"it's\": 2}");
    // Column 3 has no row, so nothing changes and the call reports false.
    EXPECT_FALSE(table.UpdateByObjKeyColKeyAndType(5, 3, L"Mask", L"{}"));
    EXPECT_TRUE(table.DeleteByObjKeyColKeyAndType(5, 2, L"MASK"));
    // The row is already gone, so a second delete reports false.
    EXPECT_FALSE(table.DeleteByObjKeyColKeyAndType(5, 2, L"Mask"));
    EXPECT_FALSE(table.GetByObjKeyColKeyAndType(5, 2, L"Mask"));
    // Column 1's row is still there after column 2's was deleted.
    EXPECT_FALSE(table.GetAll().IsEmpty());
}
