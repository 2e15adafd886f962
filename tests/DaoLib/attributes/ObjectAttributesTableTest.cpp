/*
 * Checks the SQL that ObjectAttributesTable and ObjectAttributesVTable build, and how they behave
 * against a live repository. The text tests run a list of cases. Each case pairs a dialect name
 * with one call, runs it over a fresh RecordingStatement and compares the single recorded text
 * exactly. DialectTexts and DialectRepository supply each dialect's schema prefix and terminator,
 * which is why the expected tables carry dbo., dw., DWH. or dwh. The repository tests, built on
 * KindFourRepositoryTest, write rows through the table, read them back and check that update and
 * delete report whether any row matched.
 */
#include "DaoLib/attributes/ObjectAttributesTable.h"
#include "AttributesTestSupport.h"
#include "DaoLib/attributes/ObjectAttributesVTable.h"
#include "tests/support/ErrorOf.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// A document holding an apostrophe. QuotedJson is the literal the tables must emit for it: wrapped
// in single quotes, with the inner apostrophe doubled to it''s.
const std::wstring Json = L"{\"note\": \"it's\"}";
const std::wstring QuotedJson = L"'{\"note\": \"it''s\"}'";

// One expected statement: the dialect to build, a label for the trace, the call to make through
// the interface and the exact text it must record. The template lets the live table and the
// version table share this shape.
template <typename Table>
struct Case
{
    std::string variant;
    std::string operation;
    std::function<void(Table&)> run;
    std::wstring expected;
};
} // namespace

TEST(ObjectAttributesTableTest, EachOperationWritesItsText)
{
    // Both look-ups begin with this column list, so only the FROM and WHERE parts differ per case.
    const std::wstring select = L"SELECT oat_obj_key, oat_att_type, oat_att_values_json\n";
    // The Oracle texts end without a semicolon while the others end with one. The Oracle insert
    // also shows an empty document written as '' rather than NULL, and the key -4 is written with
    // its sign as is.
    const std::vector<Case<IObjectAttributesTable>> cases{
        {"SqlServer", "GetAll", [](auto& t) { t.GetAll(); },
         select + L" FROM dbo.qv_object_attributes\nORDER BY oat_obj_key\n;"},
        {"Oracle", "GetByObjKeyAndType", [](auto& t) { t.GetByObjKeyAndType(-4, L"O'Type"); },
         select
             + L" FROM dw.qv_object_attributes\nWHERE oat_obj_key = -4 AND UPPER(oat_att_type) = UPPER('O''Type')\n"},
        // Every database takes the same insert.
        {"Db2", "Insert", [](auto& t) { t.Insert(7, L"O'Type", Json); },
         L"INSERT INTO DWH.qv_object_attributes\n(oat_obj_key, oat_att_type, oat_att_values_json)\nVALUES (\n7,\n"
         L"'O''Type',\n"
             + QuotedJson + L"\n);"},
        {"Oracle", "Insert", [](auto& t) { t.Insert(7, L"x", L""); },
         L"INSERT INTO dw.qv_object_attributes\n(oat_obj_key, oat_att_type, oat_att_values_json)\nVALUES (\n7,\n"
         L"'x',\n''\n)"},
        // Update and delete match the type as the look-up does.
        {"Teradata", "UpdateByObjKeyAndType", [](auto& t) { (void)t.UpdateByObjKeyAndType(7, L"O'Type", Json); },
         L"UPDATE dwh.qv_object_attributes\n SET oat_att_values_json = " + QuotedJson
             + L"\n WHERE oat_obj_key = 7 AND UPPER(oat_att_type) = UPPER('O''Type');"},
        {"SqlServer", "DeleteByObjKeyAndType", [](auto& t) { (void)t.DeleteByObjKeyAndType(7, L"x"); },
         L"DELETE FROM dbo.qv_object_attributes\n WHERE oat_obj_key = 7 AND UPPER(oat_att_type) = UPPER('x');"},
    };
    for (const auto& c : cases)
    {
        // Labels any failure with the variant and operation, so a mismatch names its case.
        SCOPED_TRACE(c.variant + " " + c.operation);
        // Each case gets a fresh recorder. Comparing against a one-element vector therefore also
        // proves that exactly one statement was sent.
        auto statement = std::make_shared<RecordingStatement>();
        ObjectAttributesTable table(DialectTexts(c.variant), statement);
        c.run(table);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

TEST(ObjectAttributesVTableTest, EachOperationWritesItsText)
{
    // Unlike the live table, the version table matches the type exactly, with no UPPER on either
    // side. The Oracle update keeps its extra spaces after SET and has no terminator.
    const std::vector<Case<IObjectAttributesVTable>> cases{
        {"SqlServer", "GetByObjKeyAndType", [](auto& t) { t.GetByObjKeyAndType(7, L"O'Type"); },
         L"SELECT oat_version_no, oat_obj_key, oat_att_type, oat_att_values_json\nFROM dbo.qv_object_attributes_v\n"
         L"WHERE oat_obj_key = 7 AND oat_att_type = 'O''Type';"},
        // Only the row of the given version changes, and its number stays.
        {"Oracle", "UpdateByObjKeyAndType", [](auto& t) { (void)t.UpdateByObjKeyAndType(7, 3, L"O'Type", Json); },
         L"UPDATE dw.qv_object_attributes_v SET     oat_att_values_json = " + QuotedJson
             + L" WHERE oat_obj_key = 7 AND oat_version_no = 3 AND oat_att_type = 'O''Type' "},
        {"Db2", "DeleteByObjKeyAndType", [](auto& t) { (void)t.DeleteByObjKeyAndType(7, L"x"); },
         L"DELETE FROM DWH.qv_object_attributes_v WHERE oat_obj_key = 7 AND oat_att_type = 'x' ;"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.variant + " " + c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        // The version table is built from a repository context rather than from the dialect texts
        // alone.
        ObjectAttributesVTable table(MakeRepositoryContext(*DialectRepository(c.variant)), statement);
        c.run(table);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
    }
}

class ObjectAttributesRepositoryTest : public KindFourRepositoryTest
{
};

TEST_F(ObjectAttributesRepositoryTest, LiveAttributesRoundTrip)
{
    // The fixture's Texts and NewStatement point the table at the live repository.
    ObjectAttributesTable table(Texts(), NewStatement());
    // A document at the full width, with apostrophes and text outside ASCII.
    std::wstring longJson = L"{\"text\": \"O'Brien · Zürich · 東京 · 𝄞\", \"pad\": \"";
    // The pad makes the whole document 40000 characters. Its length is 40000 minus the prefix size
    // minus 2, and the 2 leaves room for the closing quote and brace appended after it.
    longJson += std::wstring(40000 - longJson.size() - 2, L'x') + L"\"}";
    // 𝄞 takes two units of UTF-16, which is what the width counts.
    longJson.erase(longJson.size() - 3, 1);
    // Keys 5 and 4 are inserted out of order, so the ORDER BY in GetAll has something to do.
    table.Insert(5, L"Lineage", longJson);
    table.Insert(5, L"O'Type", L"{}");
    table.Insert(4, L"Other", L"[]");

    // The row stored as "Lineage" is found with "LINEAGE" because both sides go through UPPER. Key
    // 6 has no row, so the optional comes back empty.
    std::optional<ObjectAttributesTableRow> row = table.GetByObjKeyAndType(5, L"LINEAGE");
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->oat_att_values_json), longJson);
    EXPECT_FALSE(table.GetByObjKeyAndType(6, L"Lineage"));

    std::vector<std::int32_t> keys;
    for (ObjectAttributesTableRow& each : table.GetAll())
        keys.push_back(each.oat_obj_key.GetValue());
    // GetAll orders by oat_obj_key, so key 4 comes first even though it was inserted last.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{4, 5, 5}));

    // What the look-up finds, in any letter case, the update and delete reach.
    EXPECT_TRUE(table.UpdateByObjKeyAndType(5, L"o'type", L"{\"it's\": 1}"));
    EXPECT_EQ(Text(table.GetByObjKeyAndType(5, L"O'TYPE")->oat_att_values_json), L"{\"it's\": 1}");
    // An update that matches no row returns false rather than throwing.
    EXPECT_FALSE(table.UpdateByObjKeyAndType(5, L"missing", L"{}"));
    EXPECT_TRUE(table.DeleteByObjKeyAndType(5, L"LINEAGE"));
    // The row went with the first delete, so the second reports that nothing matched.
    EXPECT_FALSE(table.DeleteByObjKeyAndType(5, L"Lineage"));

    // Adding "OTHER" beside "Other" for key 4 gives two rows that the case-blind look-up matches.
    // GetByObjKeyAndType allows at most one, so it throws the message below.
    table.Insert(4, L"OTHER", L"[]");
    EXPECT_EQ(ErrorOf([&] { table.GetByObjKeyAndType(4, L"other"); }),
              "The metadata contains more rows than we expected to find. Try validating the metadata.\n"
              "(RowSet had more than one row)");
}

TEST_F(ObjectAttributesRepositoryTest, VersionCopiesKeepTheirHistory)
{
    // With its surrounding double quotes the stored text is 39992 characters, far wider than 4000.
    const std::string wide = std::string(39990, 'v');
    // Columns in order are version, key, type and text: three versions of key 5 and one row for
    // key 6, which must survive the delete below.
    repository->Execute("INSERT INTO qv_object_attributes_v VALUES (1, 5, 'Lineage', '{\"v\": 1}'), "
                        "(2, 5, 'Lineage', '{\"v\": 2}'), (3, 5, 'Lineage', '\""
                        + wide
                        + "\"'), "
                          "(1, 6, 'Lineage', '{}')");
    ObjectAttributesVTable table(MakeRepositoryContext(settings), NewStatement());

    // Version 2 alone changes; versions 1 and 3 keep number and text.
    EXPECT_TRUE(table.UpdateByObjKeyAndType(5, 2, L"Lineage", L"{\"it's\": 2}"));
    // Joins the version number to the first 12 characters of the text so each version reads as one
    // line. For version 3 those characters are the quote and eleven v's.
    EXPECT_EQ(repository->Query("SELECT oat_version_no || ':' || LEFT(oat_att_values_json, 12) "
                                "FROM qv_object_attributes_v WHERE oat_obj_key = 5 ORDER BY 1"),
              "1:{\"v\": 1}\n2:{\"it's\": 2}\n3:\"vvvvvvvvvvv");
    // Key 5 has no version 4, so the update matches nothing and returns false.
    EXPECT_FALSE(table.UpdateByObjKeyAndType(5, 4, L"Lineage", L"{}"));

    // The copy of a live text wider than 4000 characters reads back whole.
    std::vector<std::wstring> texts;
    // The version table returns every version of the key and type as a row set, three here.
    for (ObjectAttributesVTableRow& row : table.GetByObjKeyAndType(5, L"Lineage"))
        texts.push_back(Text(row.oat_att_values_json));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"\"" + std::wstring(39990, L'v') + L"\""), texts.end());

    // The delete removes all versions of key 5 at once. Only the key 6 row remains, hence a count
    // of 1.
    EXPECT_TRUE(table.DeleteByObjKeyAndType(5, L"Lineage"));
    EXPECT_FALSE(table.DeleteByObjKeyAndType(5, L"Lineage"));
    EXPECT_EQ(repository->Query("SELECT COUNT(*) FROM qv_object_attributes_v"), "1");
}
