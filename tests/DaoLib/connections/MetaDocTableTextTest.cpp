/*
 * Checks the exact SQL text the meta-doc table class produces for each of its operations.
 * CheckTexts takes cases that each pair a call with the statement text expected from it. The
 * expected insert and select lists run family by family through all sixteen numbers, while the
 * update runs entry by entry, and the loops below rebuild both orders from the Families list.
 */
#include "../objects/TextCases.h"
#include "DaoLib/connections/MetaDocTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quorvelant::Dao;

namespace
{
IMetaDocTable::Texts Filled(const std::wstring& text)
{
    IMetaDocTable::Texts texts;
    texts.fill(text);
    return texts;
}

// The order here sets the column order of both the insert list and the select list. In these
// expected texts, md_order is the only family whose values appear without quotes.
const std::wstring Families[] = {L"md_label", L"md_short", L"md_before", L"md_user", L"md_order", L"md_cascade"};
} // namespace

TEST(MetaDocTableTextTest, AllEntriesByFamilyOnInsertAndByNumberOnUpdate)
{
    IMetaDocTable::Texts labels = Filled(L"");
    labels[0] = L"Owner's";
    labels[15] = L"Last";
    IMetaDocTable::Orders orders{};
    orders[1] = -3;

    // The insert lists its columns family by family, the values in the same order.
    std::wstring insertColumns;
    for (const std::wstring& family : Families)
        for (int n = 1; n <= 16; ++n)
            insertColumns += L", " + family + L"_" + std::to_wstring(n);
    // The labels come first: 'Owner''s' with its apostrophe doubled, fourteen empty entries for
    // numbers 2 to 15, then 'Last'. The next 48 empties cover the short, before and user families.
    // With 16 orders and 16 cascades that makes 96 values, one for each listed column.
    std::wstring insertValues = L", 'Owner''s'";
    for (int n = 2; n <= 15; ++n)
        insertValues += L", ''";
    insertValues += L", 'Last'";
    for (int i = 0; i < 3 * 16; ++i)
        insertValues += L", ''";
    insertValues += L", 0, -3";
    for (int n = 3; n <= 16; ++n)
        insertValues += L", 0";
    for (int n = 1; n <= 16; ++n)
        insertValues += L", 'c'";

    // The update sets the six columns of entry 1, then those of entry 2, and so on.
    std::wstring assignments;
    for (int n = 1; n <= 16; ++n)
    {
        const std::wstring number = std::to_wstring(n);
        // Entry 1 carries the apostrophe label and entry 16 carries 'Last'; every other label is
        // empty, and only entry 2 has a non-zero order, -3, from orders[1].
        const std::wstring label = n == 1 ? L"'Owner''s'" : n == 16 ? L"'Last'" : L"''";
        assignments += L", md_label_" + number + L" = " + label + L", md_short_" + number + L" = ''" + L", md_before_"
                       + number + L" = ''" + L", md_user_" + number + L" = ''" + L", md_order_" + number + L" = "
                       + (n == 2 ? L"-3" : L"0") + L", md_cascade_" + number + L" = 'c'";
    }
    std::wstring selectList = L"md_obj_type_key, md_active";
    for (const std::wstring& family : Families)
        for (int n = 1; n <= 16; ++n)
            selectList += L", " + family + L"_" + std::to_wstring(n);

    CheckTexts<MetaDocTable, IMetaDocTable>({
        {"Insert",
         [&](IMetaDocTable& t) {
             // The active flag is a lone quote, which the expected text shows doubled inside
             // quotes as ''''.
             t.Insert(8, L"'", labels, Filled(L""), Filled(L""), Filled(L""), orders, Filled(L"c"));
         },
         {L"INSERT INTO dwh.qv_meta_doc (md_obj_type_key, md_active" + insertColumns + L") VALUES (8, ''''"
          + insertValues + L");"}},
        {"UpdateByObjTypeKey",
         [&](IMetaDocTable& t) {
             t.UpdateByObjTypeKey(8, L"Y", labels, Filled(L""), Filled(L""), Filled(L""), orders, Filled(L"c"));
         },
         {L"UPDATE dwh.qv_meta_doc SET md_active = 'Y'" + assignments + L" WHERE md_obj_type_key = 8;"}},
        {"GetAll", [](IMetaDocTable& t) { t.GetAll(); }, {L"SELECT " + selectList + L" FROM dwh.qv_meta_doc;"}},
        {"GetByObjTypeKey",
         [](IMetaDocTable& t) { t.GetByObjTypeKey(-8); },
         {L"SELECT " + selectList + L" FROM dwh.qv_meta_doc WHERE md_obj_type_key = -8;"}},
        {"DeleteByObjTypeKey",
         [](IMetaDocTable& t) { t.DeleteByObjTypeKey(8); },
         {L"DELETE FROM dwh.qv_meta_doc WHERE md_obj_type_key = 8;"}},
    });
    // The expected texts above are built by loops; these pin them to the layout written out.
    EXPECT_NE(selectList.find(L"md_label_16, md_short_1, "), std::wstring::npos);
    EXPECT_NE(assignments.find(L"md_cascade_1 = 'c', md_label_2 = ''"), std::wstring::npos);
}
