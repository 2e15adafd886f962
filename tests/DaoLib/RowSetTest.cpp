/*
 * Tests RowSet and its sources against a RecordingStatement, whose `rows` deque holds the values
 * the set reads and whose `bound` and `cursorCloses` show what the set did to the statement.
 * Statement-backed sets are opened with OpenRowSet and read through begin/end or GetSingleRow. An
 * open set blocks further work on its statement until it is read to its end or released. Empty
 * sets, container sets and TransformRowSet are checked with the same iterator rules and error
 * messages.
 */
#include "DaoLib/core/RowSet.h"
#include "DaoLib/core/TableStatements.h"
#include "DaoLib/core/TransformRowSet.h"
#include "RecordingStatement.h"
#include "rdbms/ScalarDataType.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// A Row of one integer column.
struct NumberRow
{
    // The only column, read back through GetValue and written into by the statement's fetch
    // through the binding below.
    Rdbms::ScalarDataType<long, SQL_C_SLONG> number;

    // Binds the column named "number" to this field's buffer; GetSelectColumnList takes its column
    // names from these bindings, so this row's select list is just "number".
    std::vector<Rdbms::ColumnBinding> GetColumnBindings() { return {{L"number", &number, 1, 0}}; }
};

// Each value in the deque becomes one fetched row; the statement is shared so the test can inspect
// `bound` and `cursorCloses` after the set is gone.
std::shared_ptr<RecordingStatement> StatementWithRows(std::deque<SQLINTEGER> rows)
{
    auto statement = std::make_shared<RecordingStatement>();
    statement->rows = std::move(rows);
    return statement;
}

// Range-for walks begin() to end(), so afterwards the set is at its end and, as
// ASetReadToItsEndFreesItsStatement shows, no longer holds the statement.
std::vector<SQLINTEGER> ReadAll(RowSet<NumberRow>& rows)
{
    std::vector<SQLINTEGER> values;
    for (NumberRow& row : rows)
        values.push_back(row.number.GetValue());
    return values;
}

// The exact text GetSingleRow throws when a second row follows the first.
const char* const MoreThanOneRow =
    "The metadata contains more rows than we expected to find. Try validating the metadata.\n"
    "(RowSet had more than one row)";
} // namespace

TEST(RowSetTest, RdbmsRowSetOverNoneOneAndTwoRows)
{
    struct Case
    {
        std::deque<SQLINTEGER> rows;
        std::vector<SQLINTEGER> expected;
        // Empty: GetSingleRow gives nothing; "more": it raises.
        std::string single;
    };
    // Zero rows read nothing and give no single row; one row 7 gives "7"; rows 7 and -8 read both
    // but make GetSingleRow throw.
    const Case cases[] = {{{}, {}, ""}, {{7}, {7}, "7"}, {{7, -8}, {7, -8}, "more"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " rows");
        auto statement = StatementWithRows(c.rows);
        // OpenRowSet binds the row's columns to the statement and opens the cursor.
        RowSet<NumberRow> rows(OpenRowSet<NumberRow>(statement));
        EXPECT_EQ(rows.IsEmpty(), c.expected.empty());
        EXPECT_EQ(ReadAll(rows), c.expected);
        EXPECT_TRUE(rows.IsEnd());
        // Even on the empty case, moving past the end throws instead of wrapping or doing nothing.
        EXPECT_EQ(ErrorOf([&] { rows.begin().operator++(); }), "Reached the end of data -- can't move next");

        // A fresh statement, because ReadAll has already used up the first one's rows.
        auto again = StatementWithRows(c.rows);
        RowSet<NumberRow> single(OpenRowSet<NumberRow>(again));
        if (c.single == "more")
            EXPECT_EQ(ErrorOf([&] { single.GetSingleRow(); }), MoreThanOneRow);
        else if (c.single.empty())
            EXPECT_FALSE(single.GetSingleRow().has_value());
        else
            EXPECT_EQ(std::to_string(single.GetSingleRow()->number.GetValue()), c.single);
    }
}

TEST(RowSetTest, ReleasingARowSetClosesTheCursorAndUnbinds)
{
    auto statement = StatementWithRows({1, 2});
    {
        // While this set is alive it holds one binding, and both a plain statement run and a
        // second set on the same statement are refused.
        RowSet<NumberRow> rows(OpenRowSet<NumberRow>(statement));
        EXPECT_EQ(statement->bound.size(), 1u);
        EXPECT_EQ(ErrorOf([&] { RunStatement(*statement, L"SELECT 1"); }),
                  "A row set is still open on this statement; release it before the next operation");
        EXPECT_EQ(ErrorOf([&] { MakeRowSet<NumberRow>(statement); }),
                  "A row set is still open on this statement; release it before the next operation");
    }
    // Leaving the scope unbinds the columns and closes the cursor exactly once, and the statement
    // accepts the next run.
    EXPECT_TRUE(statement->bound.empty());
    EXPECT_EQ(statement->cursorCloses, 1);
    EXPECT_NO_THROW(RunStatement(*statement, L"SELECT 1"));
}

// A set that reached its end, by reading or because it had no row, lets the next operation run while it is
// still held, and its release later leaves that operation's cursor and bindings alone.
TEST(RowSetTest, ASetReadToItsEndFreesItsStatement)
{
    for (const std::deque<SQLINTEGER>& rows : {std::deque<SQLINTEGER>{}, std::deque<SQLINTEGER>{1, 2}})
    {
        SCOPED_TRACE(testing::Message() << rows.size() << " rows");
        auto statement = StatementWithRows(rows);
        // Held through a unique_ptr so it can be released after the next set is opened on the same
        // statement.
        auto read = std::make_unique<RowSet<NumberRow>>(OpenRowSet<NumberRow>(statement));
        ReadAll(*read);
        EXPECT_TRUE(statement->bound.empty());
        EXPECT_NO_THROW(RunStatement(*statement, L"SELECT 3"));

        // New rows for the second set, so its output can be told apart from the first set's.
        statement->rows = {5, 6};
        RowSet<NumberRow> next(OpenRowSet<NumberRow>(statement));
        // Releasing the finished set must not close the new set's cursor, so the count must stay
        // the same.
        const int closes = statement->cursorCloses;
        read.reset();
        EXPECT_EQ(statement->cursorCloses, closes);
        EXPECT_EQ(statement->bound.size(), 1u) << "the next set's binding stays";
        EXPECT_EQ(ReadAll(next), (std::vector<SQLINTEGER>{5, 6}));
    }
}

TEST(RowSetTest, SingleRowIsTakenAndTheStatementUnboundAtOnce)
{
    auto statement = StatementWithRows({42});
    RowSet<NumberRow> rows(OpenRowSet<NumberRow>(statement));
    // The row comes back by value and the statement is unbound at once, before `rows` is
    // destroyed.
    const std::optional<NumberRow> row = rows.GetSingleRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->number.GetValue(), 42);
    EXPECT_TRUE(statement->bound.empty()) << "the moved buffers must not stay bound";
}

TEST(RowSetTest, NullStatementIsRefused)
{
    // Both ways of opening a set check for a null statement before doing anything else.
    EXPECT_EQ(ErrorOf([] { MakeRowSet<NumberRow>(nullptr); }), "Empty statement object used in iterator");
    EXPECT_EQ(ErrorOf([] { OpenRowSet<NumberRow>(nullptr); }), "Empty statement object used in iterator");
}

TEST(RowSetTest, EmptyRowSet)
{
    // Needs no statement; begin equals end from the start.
    RowSet<NumberRow> rows(OpenEmptyRowSet<NumberRow>());
    EXPECT_TRUE(rows.IsEmpty());
    EXPECT_TRUE(rows.begin() == rows.end());
    // Dereferencing end and dereferencing begin of an empty set fail with different messages.
    EXPECT_EQ(ErrorOf([&] { *rows.end(); }), "Dereferencing an end of data iterator");
    EXPECT_EQ(ErrorOf([&] { *rows.begin(); }), "empty RowSet");
    EXPECT_EQ(ErrorOf([&] { ++rows.begin(); }), "empty RowSet");
    EXPECT_FALSE(rows.GetSingleRow().has_value());
}

TEST(RowSetTest, ContainerRowSet)
{
    RowSet<std::string> none(OpenContainerRowSet(std::vector<std::string>{}));
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.begin() == none.end());

    // The source is kept so that, once the RowSet has read it, its Current and MoveNext can be
    // called directly and show it is at its end.
    auto source = OpenContainerRowSet(std::vector<std::string>{"a", "b", "c"});
    RowSet<std::string> three(source);
    EXPECT_EQ(std::vector<std::string>(three.begin(), three.end()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ErrorOf([&] { source->Current(); }), "At end of data");
    EXPECT_EQ(ErrorOf([&] { source->MoveNext(); }), "Reached the end of data -- can't move next");
}

TEST(RowSetTest, TransformRowSetCallsTheFunctionOncePerRow)
{
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{}, std::vector<std::string>{"one"}, std::vector<std::string>{"one", "three"}})
    {
        int calls = 0;
        // The lambda counts its calls, so the check after reading shows each source row was
        // converted exactly once, including zero times for no rows.
        auto widened = TransformRowSet(OpenContainerRowSet(lines), [&](const std::string& line) {
            ++calls;
            return std::wstring(line.begin(), line.end());
        });
        RowSet<std::wstring> rows(widened);
        EXPECT_EQ(rows.IsEmpty(), lines.empty());
        std::vector<std::wstring> read(rows.begin(), rows.end());
        ASSERT_EQ(read.size(), lines.size());
        if (!lines.empty())
        {
            EXPECT_EQ(read.back(), std::wstring(lines.back().begin(), lines.back().end()));
        }
        EXPECT_EQ(calls, static_cast<int>(lines.size()));
        // Reading through the RowSet moved the transform itself to its end.
        EXPECT_EQ(ErrorOf([&] { widened->Current(); }), "At end of data");
    }
}

TEST(RowSetTest, SelectListIsTheRowsColumnNames)
{
    // Built from the names in GetColumnBindings.
    EXPECT_EQ(GetSelectColumnList<NumberRow>(), L"number");
}
