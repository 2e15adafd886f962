/*
 * Runs the meta-doc table class against a real fixture repository. It writes two rows, reads one
 * back entry by entry, rewrites it and deletes it, checking the stored columns both through the
 * class and with direct SQL through the repository's Query. The helpers below build the
 * sixteen-entry text arrays with values that differ per entry, so a value written under the wrong
 * column number shows up.
 */
#include "DaoLib/connections/MetaDocTable.h"
#include "RepositoryStatement.h"
#include "platform/ProcessLocale.h"
#include "rdbms/ColumnData.h"

#include <gtest/gtest.h>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
class MetaDocTableRepositoryTest : public testing::Test
{
protected:
    // Runs once, before the first test of the suite.
    static void SetUpTestSuite() { Platform::InitialiseProcessLocale(); }

    // A fixture member, so each test gets its own repository and its own statement on it.
    RepositoryStatement db{"MetaDocTableRepositoryTest"};
};

// Gives entry i the stem followed by i + 1, so the suffix matches the column number: with stem
// "s", entry 9 holds "s10" and lands in md_short_10.
IMetaDocTable::Texts Numbered(const std::wstring& stem)
{
    IMetaDocTable::Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = stem + std::to_wstring(i + 1);
    return texts;
}

// Puts the same one-character text in every entry.
IMetaDocTable::Texts Letters(wchar_t letter)
{
    IMetaDocTable::Texts texts;
    texts.fill(std::wstring(1, letter));
    return texts;
}
} // namespace

TEST_F(MetaDocTableRepositoryTest, EveryEntryWrittenReadAndRewritten)
{
    MetaDocTable table(RepositoryStatement::Texts(), db.statement);
    EXPECT_TRUE(table.GetAll().IsEmpty());
    IMetaDocTable::Orders orders;
    // Entry i gets i - 1, so the orders run from -1 to 14 and include both a negative value and
    // zero.
    for (std::size_t i = 0; i < orders.size(); ++i)
        orders[i] = static_cast<std::int32_t>(i) - 1;
    // Key 8 gets a distinct value in every entry, with apostrophes in the labels and a lone quote
    // in each user entry. Key 6 gets only value-initialized arrays, that is empty texts and zero
    // orders.
    table.Insert(8, L"Y", Numbered(L"Owner's "), Numbered(L"s"), Letters(L'B'), Letters(L'\''), orders, Letters(L'C'));
    table.Insert(6, L"N", {}, {}, {}, {}, {}, {});

    std::optional<MetaDocTableRow> row = table.GetByObjTypeKey(8).GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(Rdbms::WideColumnToWString(row->md_active), L"Y");
    EXPECT_EQ(Rdbms::WideColumnToWString(row->md_label[0]), L"Owner's 1");
    EXPECT_EQ(Rdbms::WideColumnToWString(row->md_label[15]), L"Owner's 16");
    EXPECT_EQ(Rdbms::WideColumnToWString(row->md_short[9]), L"s10");
    EXPECT_EQ(Rdbms::WideColumnToWString(row->md_user[3]), L"'");
    EXPECT_EQ(row->md_order[0].GetValue(), -1);
    EXPECT_EQ(row->md_order[15].GetValue(), 14);
    EXPECT_EQ(Rdbms::WideColumnToWString(row->md_cascade[15]), L"C");
    // Empty texts are stored empty, not NULL.
    EXPECT_EQ(db.repository.Query("SELECT md_label_16 IS NULL, md_label_16, md_order_16 FROM qv_meta_doc WHERE "
                                  "md_obj_type_key = 6"),
              "f||0");

    IMetaDocTable::Texts labels{};
    labels[1] = L"Second";
    // The update rewrites every entry, not only the one set. The earlier "Owner's 1", the user
    // quote and order 14 read back as empty, empty and 0, and Query joins the five columns with
    // "|" to give N||Second||0.
    EXPECT_TRUE(table.UpdateByObjTypeKey(8, L"N", labels, {}, {}, {}, {}, {}));
    EXPECT_EQ(db.repository.Query("SELECT md_active, md_label_1, md_label_2, md_user_4, md_order_16 FROM qv_meta_doc "
                                  "WHERE md_obj_type_key = 8"),
              "N||Second||0");
    // No row has key 99, so the update reports false.
    EXPECT_FALSE(table.UpdateByObjTypeKey(99, L"N", labels, {}, {}, {}, {}, {}));

    int rows = 0;
    for (MetaDocTableRow& each : table.GetAll())
    {
        EXPECT_TRUE(each.md_obj_type_key.GetValue() == 6 || each.md_obj_type_key.GetValue() == 8);
        ++rows;
    }
    EXPECT_EQ(rows, 2);
    table.DeleteByObjTypeKey(8);
    EXPECT_TRUE(table.GetByObjTypeKey(8).IsEmpty());
    EXPECT_EQ(db.repository.Query("SELECT md_obj_type_key FROM qv_meta_doc"), "6");
}
