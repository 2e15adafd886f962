/*
 * Round-trips text between UTF-8, wide strings and the SQLWCHAR-based UTF-16 string in every
 * direction, checks that a character beyond the basic plane takes two UTF-16 units, and that
 * malformed input becomes U+FFFD replacement characters instead of failing.
 */
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Platform;

TEST(TextConversionTest, RoundTripsThroughEveryForm)
{
    const std::string samples[] = {"", "plain", "Grüße, 東京", "emoji 😀 beyond the basic plane", "quote ' tab\t"};
    for (const std::string& utf8 : samples)
    {
        const std::wstring wide = Utf8ToWide(utf8);
        EXPECT_EQ(WideToUtf8(wide), utf8);
        const SqlWString utf16 = WideToSqlW(wide);
        EXPECT_EQ(SqlWToWide(utf16.c_str()), wide);
        EXPECT_EQ(SqlWToUtf8(utf16.c_str(), utf16.size()), utf8);
        EXPECT_EQ(Utf8ToSqlW(utf8), utf16);
    }
}

TEST(TextConversionTest, SurrogatePairsAreTwoUnits)
{
    // U+1F600 minus 0x10000 is 0xF600; its top ten bits, 0x3D, added to 0xD800 give 0xD83D, and
    // its low ten bits, 0x200, added to 0xDC00 give 0xDE00.
    const SqlWString utf16 = Utf8ToSqlW("😀");
    ASSERT_EQ(utf16.size(), 2u);
    EXPECT_EQ(utf16[0], 0xD83D);
    EXPECT_EQ(utf16[1], 0xDE00);
}

TEST(TextConversionTest, MalformedInputBecomesReplacementCharacters)
{
    EXPECT_EQ(Utf8ToWide("a\xFF"
                         "b"),
              L"a\xFFFD"
              L"b");
    // A lead byte with no continuation byte after it is replaced as a whole; a lone high surrogate
    // followed by 'x' is replaced the same way below.
    EXPECT_EQ(Utf8ToWide("\xC3"), L"\xFFFD");
    const SQLWCHAR lone[] = {0xD800, 'x', 0};
    EXPECT_EQ(SqlWToWide(lone), L"\xFFFD"
                                L"x");
}
