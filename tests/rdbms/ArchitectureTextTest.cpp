/*
 * Checks that architecture values convert to and from their wide and narrow text forms, that
 * parsing accepts only exact texts and returns an empty optional otherwise, and that formatting an
 * out-of-range enum value throws out_of_range.
 */
#include "rdbms/ArchitectureText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;

TEST(ArchitectureTextTest, ConvertsBothWays)
{
    EXPECT_EQ(ArchitectureToString(Architecture32), L"32");
    EXPECT_EQ(ArchitectureToString(Architecture64), L"64");
    EXPECT_EQ(StringToArchitecture(L"32"), Architecture32);
    EXPECT_EQ(StringToArchitecture(L"64"), Architecture64);
    EXPECT_EQ(NarrowStringToArchitecture("64"), Architecture64);
}

TEST(ArchitectureTextTest, OnlyExactTextsAreUnderstood)
{
    // Blanks, padding, prefixes and other digits all fail, so the parser does no trimming and
    // accepts no partial match.
    for (const std::wstring text : {L"", L" 64", L"64 ", L"x64", L"0", L"1", L"3"})
        EXPECT_FALSE(StringToArchitecture(text).has_value()) << "text [" << text.size() << "]";
    // Fullwidth digits look like "64" but are other characters, so the narrow parser rejects them
    // too.
    EXPECT_FALSE(NarrowStringToArchitecture("６４").has_value());
}

TEST(ArchitectureTextTest, UnknownValueThrows)
{
    try
    {
        // The value 2, cast in, is expected to throw out_of_range with the message checked below
        // rather than return some text.
        ArchitectureToString(static_cast<Architecture>(2));
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Invalid architecture enum");
    }
}
