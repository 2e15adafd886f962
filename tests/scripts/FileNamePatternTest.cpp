/*
 * Checks three text helpers. ExpandFileNamePattern replaces dollar-delimited date, time and
 * sequence tokens at a given or the current local time. DelimitedTokenReplacer replaces named
 * tokens found between a chosen delimiter. EnsureTrailingPathSeparator, WithTrailingChar and
 * AppendCharIfMissing end a path in a separator.
 */
#include "scripts/DelimitedTokenReplacer.h"
#include "scripts/EnsureTrailingPathSeparator.h"
#include "scripts/ExpandFileNamePattern.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

using namespace Quorvelant;

namespace
{
// std::tm counts years from 1900 and months from zero, so At(2021, 3, 4, ...) stores 121 and 2.
std::tm At(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}
} // namespace

// Token names match in any case, and a lone $$ or an unknown name is left as written; once $YY$ is
// used up, MM$DD holds no whole token and stays.
TEST(ExpandFileNamePattern, ReplacesDateTimeAndSequenceTokens)
{
    const std::tm time = At(2021, 3, 4, 5, 6, 7);
    const struct
    {
        const char* pattern;
        int sequence;
        const char* expected;
    } cases[] = {
        {"export.dat", 1, "export.dat"},
        {"a$$b.dat", 1, "a$$b.dat"},
        {"$FOO$.dat", 1, "$FOO$.dat"},
        {"$yyyy$", 1, "2021"},
        {"f_$YYYYMMDD$_$HHMISS$.dat", 1, "f_20210304_050607.dat"},
        {"$YYYY$$MM$", 1, "202103"},
        {"$YY$-$DD$", 1, "21-04"},
        {"$YY$MM$DD", 1, "21MM$DD"},
        {"$COMMA$", 1, "CO03A"},
        {"x_$SEQUENCE$.dat", 42, "x_42.dat"},
        {"x_$sequence$.dat", -3, "x_-3.dat"},
        {"$SEQUENCE$_$SEQUENCE$", 7, "7_7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandFileNamePattern(c.pattern, c.sequence, time).str(), c.expected) << c.pattern;
}

// 2005 modulo 1000 is 5, padded with a blank to two places; the year 999 gives a four-place $YYYY$
// padded the same way.
TEST(ExpandFileNamePattern, ShortYearIsTheYearModulo1000BlankPadded)
{
    EXPECT_EQ(ExpandFileNamePattern("$YY$", 0, At(2005, 1, 1, 0, 0, 0)).str(), " 5");
    EXPECT_EQ(ExpandFileNamePattern("$YY$", 0, At(2099, 1, 1, 0, 0, 0)).str(), "99");
    EXPECT_EQ(ExpandFileNamePattern("$YYYY$", 0, At(999, 1, 1, 0, 0, 0)).str(), " 999");
}

// Without a time the current local time is used, so only the shape of the result is checked.
TEST(ExpandFileNamePattern, UsesTheCurrentLocalTime)
{
    const std::string expanded = ExpandFileNamePattern("$YYYY$-$MM$-$DD$ $HH$:$MI$:$SS$", 0).str();
    EXPECT_TRUE(std::regex_match(expanded, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << expanded;
}

// Names compare without regard to case, and the first value added for a name is the one kept.
TEST(DelimitedTokenReplacer, FirstValueOfANameWinsWhateverItsCase)
{
    DelimitedTokenReplacer replacer('$');
    replacer.AddToken("host", "alpha");
    replacer.AddToken("HOST", "beta");
    EXPECT_EQ(replacer.Replace("ssh $Host$").str(), "ssh alpha");
}

// Doubled dollars, $&, $1 and a backquote in a value get no special treatment.
TEST(DelimitedTokenReplacer, ValuesAreInsertedAsWritten)
{
    DelimitedTokenReplacer replacer('$');
    replacer.AddToken("PASSWORD", "pa$$word");
    replacer.AddToken("USERNAME", "[$&$1$`]");
    EXPECT_EQ(replacer.Replace("-p $PASSWORD$ -u $username$").str(), "-p pa$$word -u [$&$1$`]");
}

TEST(DelimitedTokenReplacer, ValueHoldingATokenIsFoundByTheNextIdenticalToken)
{
    DelimitedTokenReplacer replacer('$');
    replacer.AddToken("X", "<$X$>");
    // The second "$X$" is located again from the start and lands in the first value.
    EXPECT_EQ(replacer.Replace("$X$-$X$").str(), "<<$X$>>-$X$");
}

TEST(DelimitedTokenReplacer, OtherDelimiters)
{
    for (char delimiter : {'%', '|', '.', '#'})
    {
        DelimitedTokenReplacer replacer(delimiter);
        replacer.AddToken("HOST", "db1");
        const std::string d(1, delimiter);
        EXPECT_EQ(replacer.Replace(d + "HOST" + d + " $HOST$").str(), "db1 $HOST$") << delimiter;
    }
}

// Blanks are trimmed and an empty path stays empty. A drive letter or a leading backslash picks a
// backslash and other paths get a slash, but a path already ending in either separator is kept.
TEST(EnsureTrailingPathSeparator, EndsInTheSeparatorOfThePathKind)
{
    const struct
    {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"  \t ", ""},
        {"C:\\work", "C:\\work\\"},
        {"C:", "C:\\"},
        {" C:\\work\\ ", "C:\\work\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
        {"/tmp/work", "/tmp/work/"},
        {"/tmp/work/", "/tmp/work/"},
        {"work", "work/"},
        {"C:/work/", "C:/work/"},
        {"C:/work", "C:/work\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnsureTrailingPathSeparator(c.folder).str(), c.expected) << '"' << c.folder << '"';
}

// Without trimming the blanks stay and the separator goes after a trailing blank; an empty text
// stays empty either way.
TEST(EnsureTrailingPathSeparator, WithTrailingCharAndAppendCharIfMissingAgree)
{
    const struct
    {
        const char* text;
        bool trim;
        const char* expected;
    } cases[] = {
        {"", true, ""},
        {"", false, ""},
        {"   ", true, ""},
        {" C:\\data ", true, "C:\\data\\"},
        {" C:\\data ", false, " C:\\data \\"},
        {"C:\\data\\", true, "C:\\data\\"},
        {"C:\\data\\ ", false, "C:\\data\\ \\"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(WithTrailingChar(c.text, '\\', c.trim).str(), c.expected) << '"' << c.text << '"';
        CString inPlace = c.text;
        AppendCharIfMissing(inPlace, '\\', c.trim);
        EXPECT_EQ(inPlace.str(), c.expected) << '"' << c.text << '"';
    }
}
