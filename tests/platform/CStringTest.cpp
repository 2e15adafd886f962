/*
 * Checks CString: parts clamp to the text, searches return -1 when nothing is found, Format grows
 * past any buffer size, buffer writes are committed with ReleaseBuffer, and Tokenize skips empty
 * fields.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

TEST(CStringTest, PartsClampToTheText)
{
    const CString text("abcdef");
    EXPECT_EQ(text.Left(2), "ab");
    EXPECT_EQ(text.Left(99), "abcdef");
    // A negative count gives an empty string.
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(2), "ef");
    EXPECT_EQ(text.Mid(4), "ef");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Mid(1, 3), "bcd");
    // Mid(5, 9) asks past the end and gets the one character left.
    EXPECT_EQ(text.Mid(5, 9), "f");
}

TEST(CStringTest, FindReplaceAndTrim)
{
    CString text("  a;b;;c  ");
    EXPECT_EQ(text.Find(';'), 3);
    EXPECT_EQ(text.Find(";;"), 5);
    EXPECT_EQ(text.Find(';', 99), -1);
    EXPECT_EQ(text.ReverseFind(';'), 6);
    text.Trim();
    EXPECT_EQ(text, "a;b;;c");
    // Replace returns how many it replaced, three here; an empty search string replaces nothing.
    EXPECT_EQ(text.Replace(";", ", "), 3);
    EXPECT_EQ(text, "a, b, , c");
    EXPECT_EQ(text.Replace("", "x"), 0);
    CString upper("Mixed ÄÖ");
    upper.MakeUpper();
    EXPECT_EQ(upper, "MIXED ÄÖ");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
}

TEST(CStringTest, FormatGrowsPastAnyFixedSize)
{
    CString text;
    const std::string longValue(5000, 'x');
    text.Format("%s-%d", longValue.c_str(), 42);
    // 5000 characters + "-" + "42" = 5003.
    EXPECT_EQ(text.GetLength(), 5003);
    text.AppendFormat("%c", '!');
    EXPECT_EQ(text.Right(4), "-42!");
}

TEST(CStringTest, BufferAccessTakesTheWrittenLength)
{
    CString text;
    char* buffer = text.GetBuffer(10);
    // snprintf may write 11 bytes: the 10 asked for plus the terminator.
    std::snprintf(buffer, 11, "%s", "hello");
    // Without a length, ReleaseBuffer takes the text up to the first zero byte.
    text.ReleaseBuffer();
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(text.GetLength(), 5);
    text.GetBuffer(3);
    // With a length the text is cut there, so 2 keeps "he".
    text.ReleaseBuffer(2);
    EXPECT_EQ(text, "he");
}

TEST(CStringTest, TokenizeSkipsEmptyTokens)
{
    const CString text("a;;b;c");
    int pos = 0;
    std::vector<std::string> tokens;
    // pos is tested after each call, so a token is kept only while pos is not -1; the last token
    // "c" still arrives with a valid pos.
    for (CString token = text.Tokenize(";", pos); pos != -1; token = text.Tokenize(";", pos))
        tokens.push_back(token.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
}
