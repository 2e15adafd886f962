/*
 * Checks two SQL text helpers: joining bound column names into a comma-separated list, and
 * doubling single quotes in a value, either bare or wrapped as a quoted literal.
 */
#include "rdbms/SqlText.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Rdbms;

namespace
{
// Makes one binding per name with a null buffer and a size of 1; only the names are compared.
std::vector<ColumnBinding> Columns(std::initializer_list<const wchar_t*> names)
{
    std::vector<ColumnBinding> columns;
    for (const wchar_t* name : names)
        columns.push_back(ColumnBinding{name, nullptr, 1, 0});
    return columns;
}
} // namespace

TEST(SqlTextTest, JoinsColumnNamesWithCommaAndSpace)
{
    EXPECT_EQ(JoinColumnNames({}), L"");
    EXPECT_EQ(JoinColumnNames(Columns({L"sl_key"})), L"sl_key");
    EXPECT_EQ(JoinColumnNames(Columns({L"a", L"col.sc_col_name", L"CAST(NULL AS CHAR) AS x"})),
              L"a, col.sc_col_name, CAST(NULL AS CHAR) AS x");
    // Names are written as they stand, empty and duplicate ones included.
    EXPECT_EQ(JoinColumnNames(Columns({L"", L" b ", L" b "})), L",  b ,  b ");
}

TEST(SqlTextTest, EscapesAndQuotesAwkwardValues)
{
    struct Case
    {
        std::wstring text;
        std::wstring escaped;
    };
    // Only single quotes change: double quotes, backslashes, LIKE wildcards, comment marks,
    // control characters, non-ASCII text, padding and the word NULL all come back as they were.
    const Case cases[] = {
        {L"", L""},
        {L"'", L"''"},
        {L"''", L"''''"},
        {L"O'Brien", L"O''Brien"},
        {L"plain text", L"plain text"},
        {L"'edge'", L"''edge''"},
        {L"\"double\" \\ % _ ; --", L"\"double\" \\ % _ ; --"},
        {L"line\r\nfeed\ttab", L"line\r\nfeed\ttab"},
        {L"NULL", L"NULL"},
        {L"Grüße ' 東京 😀", L"Grüße '' 東京 😀"},
        {L"  padded  ", L"  padded  "},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(EscapeSqlQuotes(c.text), c.escaped);
        EXPECT_EQ(QuoteSqlLiteral(c.text), L"'" + c.escaped + L"'");
    }
    // A lone quote becomes four: the doubled quote plus the two enclosing ones.
    EXPECT_EQ(QuoteSqlLiteral(L"'"), L"''''");
}
