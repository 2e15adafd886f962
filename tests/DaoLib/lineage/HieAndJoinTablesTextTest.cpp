/*
 * Checks the exact SQL text that each hierarchy and join-table operation sends, without a
 * database. Each Case pairs an operation name with a runner that builds the table class over a
 * fresh RecordingStatement and calls one method. The main test then expects exactly one recorded
 * text and no binding left behind. The two dialect pairs supply the schema prefix and the
 * statement end, so every case also pins how its text starts and ends in that dialect. Further
 * tests check the long join-table select list piece by piece, and how the count reader treats
 * zero, several or negative counts.
 */
#include "../RecordingStatement.h"
#include "DaoLib/lineage/HieHeaderTable.h"
#include "DaoLib/lineage/HieLinkTable.h"
#include "DaoLib/lineage/JoinColTable.h"
#include "DaoLib/lineage/JoinTabTable.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant::Dao;

namespace
{
// Schema prefix and statement terminator for each dialect: SQL Server texts read "FROM dbo.x ...;"
// and Oracle texts read "FROM dw.x ..." with nothing after the last clause.
const std::pair<std::wstring, std::wstring> SqlServer{L"dbo.", L";"};
const std::pair<std::wstring, std::wstring> Oracle{L"dw.", L""};

// Select list shared by every HieHeaderTable read; the cases append the FROM and WHERE parts per
// dialect.
const std::wstring HieSelect = L"SELECT hh_hie_key, hh_obj_key, hh_name, hh_description, hh_maintained_ind, "
                               L"hh_table_schema, hh_table_name\n";

// One checked operation: its name for failure messages, a runner that drives it against a
// recording statement, and the one text it must record.
struct Case
{
    std::string operation;
    std::function<void(const std::shared_ptr<RecordingStatement>&)> run;
    std::wstring expected;
};

// Builds the expected select list from the row's own column bindings, in binding order, so the
// expectation follows the row definition; two bindings a and b give "SELECT a, b\n".
std::wstring JoinColSelect()
{
    JoinColTableRow row;
    std::wstring list;
    for (const auto& binding : row.GetColumnBindings())
        list += (list.empty() ? L"" : L", ") + binding.columnName;
    return L"SELECT " + list + L"\n";
}

std::vector<Case> Cases()
{
    // Each factory returns a runner that captures the dialect pair and the call by value, then
    // builds the table over whichever statement the test passes in.
    const auto hie = [](auto texts, auto call) {
        return [=](const std::shared_ptr<RecordingStatement>& s) {
            HieHeaderTable table(texts, s);
            call(table);
        };
    };
    const auto link = [](auto texts, auto call) {
        return [=](const std::shared_ptr<RecordingStatement>& s) {
            HieLinkTable table(texts, s);
            call(table);
        };
    };
    const auto joinCol = [](auto texts, auto call) {
        return [=](const std::shared_ptr<RecordingStatement>& s) {
            // Queues one row holding the count 1 before the table exists, so the count-reading
            // methods find exactly one non-negative count and do not throw; the other JoinColTable
            // calls record their text the same way.
            s->rows = {1};
            JoinColTable table(texts, s);
            call(table);
        };
    };
    const auto joinTab = [](auto texts, auto call) {
        return [=](const std::shared_ptr<RecordingStatement>& s) {
            JoinTabTable table(texts, s);
            call(table);
        };
    };
    const std::wstring noTransformation = L"AND (jc_transform_code IS NULL OR jc_transform_code = '')\n";
    const std::wstring aggregate = L"(COALESCE(jc_sum_flag, 'N') = 'Y' OR COALESCE(jc_count_flag, 'N') = 'Y' OR "
                                   L"COALESCE(jc_group_flag, 'N') = 'Y')";
    return {
        {"HieHeaderTable::GetByHieKey", hie(SqlServer, [](HieHeaderTable& t) { t.GetByHieKey(-3); }),
         HieSelect + L"FROM dbo.qv_hie_header\nWHERE hh_hie_key = -3;"},
        {"HieHeaderTable::GetByObjKey", hie(Oracle, [](HieHeaderTable& t) { t.GetByObjKey(7); }),
         HieSelect + L"FROM dw.qv_hie_header\nWHERE hh_obj_key = 7"},
        {"HieHeaderTable::GetByName", hie(SqlServer, [](HieHeaderTable& t) { t.GetByName(L"O'Brien"); }),
         HieSelect + L"FROM dbo.qv_hie_header\nWHERE UPPER(hh_name) = UPPER('O''Brien');"},
        {"HieHeaderTable::GetByNameAndObjectName",
         hie(Oracle, [](HieHeaderTable& t) { t.GetByNameAndObjectName(L"dim_o'x", L"by month"); }),
         HieSelect
             + L"FROM dw.qv_hie_header\nWHERE UPPER(hh_name) = UPPER('by month')\nAND hh_obj_key = (\n"
               L"    SELECT oo_obj_key\n    FROM dw.qv_obj_object\n    WHERE UPPER(oo_name) = UPPER('dim_o''x')\n)"},
        // An empty table's maximum is 0, not a NULL.
        {"HieHeaderTable::GetMaxHieKey", hie(SqlServer, [](HieHeaderTable& t) { t.GetMaxHieKey(); }),
         L"Select COALESCE(MAX(hh_hie_key), 0) FROM dbo.qv_hie_header;"},
        {"HieLinkTable::GetByHieKey", link(SqlServer, [](HieLinkTable& t) { t.GetByHieKey(4); }),
         L"SELECT hl_hie_key, hl_obj_key, hl_child_col_key, hl_parent_col_key\nFROM dbo.qv_hie_link\n"
         L"WHERE hl_hie_key = 4;"},
        {"HieLinkTable::GetByObjKey", link(Oracle, [](HieLinkTable& t) { t.GetByObjKey(4); }),
         L"SELECT hl_hie_key, hl_obj_key, hl_child_col_key, hl_parent_col_key\nFROM dw.qv_hie_link\n"
         L"WHERE hl_obj_key = 4"},
        // NULL or empty, written so that Oracle, where '' is NULL, finds the columns too.
        {"JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey",
         joinCol(SqlServer, [](JoinColTable& t) { t.HasAnyNonTransformationAggregateColumnsByObjKey(5); }),
         L"SELECT COUNT(*)\nFROM dbo.qv_join_col\nWHERE jc_obj_key = 5\n" + noTransformation + L"AND " + aggregate
             + L";"},
        {"JoinColTable::HasAnyNonTransformationNonAggregateColumnsByObjKey",
         joinCol(Oracle, [](JoinColTable& t) { t.HasAnyNonTransformationNonAggregateColumnsByObjKey(5); }),
         L"SELECT COUNT(*)\nFROM dw.qv_join_col\nWHERE jc_obj_key = 5\n" + noTransformation + L"AND NOT " + aggregate},
        {"JoinColTable::GetByObjKey", joinCol(SqlServer, [](JoinColTable& t) { t.GetByObjKey(5); }),
         JoinColSelect() + L"FROM dbo.qv_join_col\nWHERE jc_obj_key = 5\nORDER BY jc_order;"},
        {"JoinColTable::GetOrderByColumns", joinCol(Oracle, [](JoinColTable& t) { t.GetOrderByColumns(5); }),
         JoinColSelect() + L"FROM dw.qv_join_col\nWHERE jc_obj_key = 5\nAND jc_order_by > 0\nORDER BY jc_order"},
        {"JoinColTable::GetByColKey", joinCol(SqlServer, [](JoinColTable& t) { t.GetByColKey(50); }),
         JoinColSelect() + L"FROM dbo.qv_join_col\nWHERE jc_col_key = 50;"},
        {"JoinColTable::GetByColName", joinCol(SqlServer, [](JoinColTable& t) { t.GetByColName(L"it's"); }),
         JoinColSelect() + L"FROM dbo.qv_join_col\nWHERE UPPER(jc_col_name) = UPPER('it''s');"},
        {"JoinColTable::GetSourceTables", joinCol(Oracle, [](JoinColTable& t) { t.GetSourceTables(5); }),
         L"SELECT DISTINCT jc_src_table\nFROM dw.qv_join_col\nWHERE jc_obj_key = 5\n"},
        {"JoinColTable::SetGroupFlagOnPlainColumns",
         joinCol(SqlServer, [](JoinColTable& t) { t.SetGroupFlagOnPlainColumns(5); }),
         L"UPDATE dbo.qv_join_col\nSET jc_group_flag = 'Y'\nWHERE jc_obj_key = 5\n" + noTransformation + L"AND NOT "
             + aggregate + L";"},
        {"JoinTabTable::SetCreatedAndModifiedNow",
         joinTab(Oracle, [](JoinTabTable& t) { t.SetCreatedAndModifiedNow(-1); }),
         L"UPDATE dw.qv_join_tab\nSET jt_dbcreated_dt = CURRENT_TIMESTAMP, jt_dbmodified_dt = CURRENT_TIMESTAMP\n"
         L"WHERE jt_obj_key = -1"},
    };
}
} // namespace

// Each case gets its own statement, so texts and bindings from one operation cannot leak into the
// next; SCOPED_TRACE puts the operation name on any failure.
TEST(HieAndJoinTablesTextTest, EachOperationWritesItsText)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.operation);
        auto statement = std::make_shared<RecordingStatement>();
        c.run(statement);
        EXPECT_EQ(statement->texts, std::vector<std::wstring>{c.expected});
        // Bindings must be released by the time the operation returns, whether it read rows or
        // only counted.
        EXPECT_TRUE(statement->bound.empty()) << "no binding outlives the operation";
    }
}

// Checks the 60-character start, one run from the middle and the exact end, instead of spelling
// out the whole select list.
TEST(HieAndJoinTablesTextTest, JoinTableSelectListIsTheRowsInItsOrder)
{
    auto statement = std::make_shared<RecordingStatement>();
    JoinTabTable(SqlServer, statement).GetByObjKey(9);
    ASSERT_EQ(statement->texts.size(), 1u);
    const std::wstring& text = statement->texts[0];
    // The 60 characters cut through "jt_short_", so the prefix pins the first three columns and
    // the start of the fourth.
    EXPECT_EQ(text.substr(0, 60), L"SELECT jt_obj_key, jt_table_name, jt_display_name, jt_short_");
    EXPECT_NE(text.find(L"jt_doc_8, jt_attributes, jt_pct_free, jt_buffer_pool_ind, jt_doc_9, "), std::wstring::npos);
    const std::wstring end = L"jt_where, jt_primary_index_unique, jt_comments, jt_indexspace\nFROM dbo.qv_join_tab\n"
                             L"WHERE jt_obj_key = 9;";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(HieAndJoinTablesTextTest, CountReaderRefusesWhatIsNotOneCount)
{
    // Runs a count query over the queued rows and returns the error text, which ErrorOf reports as
    // "no exception" when nothing is thrown; bindings must be gone even after a failure.
    const auto countOf = [](std::deque<SQLINTEGER> rows) {
        auto statement = std::make_shared<RecordingStatement>();
        statement->rows = std::move(rows);
        JoinColTable table(SqlServer, statement);
        const std::string error = ErrorOf([&] { table.HasAnyNonTransformationNonAggregateColumnsByObjKey(1); });
        EXPECT_TRUE(statement->bound.empty());
        return error;
    };
    // No row, two rows and a count of -1 are each refused with their own message, while a single 0
    // passes.
    EXPECT_EQ(countOf({}), "no rows gotten in JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey()");
    EXPECT_EQ(countOf({1, 2}),
              "multiple rows gotten in JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey()");
    EXPECT_EQ(countOf({-1}),
              "negative count gotten in JoinColTable::HasAnyNonTransformationAggregateColumnsByObjKey()");
    EXPECT_EQ(countOf({0}), "no exception");
}
