/*
 * Checks the helpers that read options from attribute text: bare flags, KEY=value integers and
 * texts ended by a semicolon, counted values whose length comes before them, and fixed-width
 * values.
 */
#include "metadata/OptionText.h"

#include <gtest/gtest.h>

TEST(OptionTextTest, FlagsAndIntegers)
{
    const CString options = "DISTINCT;LD_MAXERRORS=25;BROKEN=12";
    EXPECT_TRUE(HasOptionFlag(options, "DISTINCT"));
    // Names are case-sensitive.
    EXPECT_FALSE(HasOptionFlag(options, "distinct"));
    EXPECT_TRUE(HasOptionValue(options, "LD_MAXERRORS"));
    EXPECT_EQ(GetOptionInt(options, "LD_MAXERRORS", 0), 25);
    EXPECT_EQ(GetOptionInt(options, "MISSING", 7), 7);
    // A value not closed by ; counts as absent and gives the default, while a non-numeric value
    // closed by ; gives 0.
    EXPECT_EQ(GetOptionInt(options, "BROKEN", 7), 7); // no ";" after it
    EXPECT_EQ(GetOptionInt("N=x;", "N", 7), 0);
}

TEST(OptionTextTest, TextsUpToTheNextSemicolon)
{
    const CString options = "TGTOWNER=dw;EMPTY=;OPEN=x";
    EXPECT_EQ(GetOptionText(options, "TGTOWNER="), "dw");
    EXPECT_EQ(GetOptionText(options, "EMPTY="), "");
    // Text values also need a closing ;, otherwise the result is empty.
    EXPECT_EQ(GetOptionText(options, "OPEN="), ""); // no ";" after it
    EXPECT_EQ(GetOptionText(options, "MISSING="), "");
}

TEST(OptionTextTest, CountedValues)
{
    // The value may hold ";" and "=".
    const CString options = "A~=5;x;y=zB~=0;C~=-2;D~=9;short";
    // Worked example: "A~=5;" puts the key at 0 and the value at 5 for 5 characters, which gives
    // x;y=z even though it contains ; and =.
    const CountedOption a = FindCountedOption(options, "A~");
    EXPECT_EQ(a.keyPosition, 0);
    EXPECT_EQ(a.valueStart, 5);
    EXPECT_EQ(a.count, 5);
    EXPECT_EQ(a.nextPosition, 11);
    EXPECT_EQ(GetCountedOption(options, "A~", "def"), "x;y=z");
    // A count of 0 reports the key as not found, so the default is returned. A negative count
    // gives empty text, and a count running past the end gives whatever text remains.
    EXPECT_EQ(GetCountedOption(options, "B~", "def"), "def");
    EXPECT_EQ(FindCountedOption(options, "B~").keyPosition, -1);
    EXPECT_EQ(GetCountedOption(options, "C~", "def"), "");
    EXPECT_EQ(GetCountedOption(options, "D~", "def"), "short"); // runs past the end
    EXPECT_EQ(GetCountedOption("E~=3", "E~", "def"), "def");
}

TEST(OptionTextTest, FixedWidthValues)
{
    CString value = "old";
    // The fixed-width number counts characters after the ;, so 0001 reads the single character |.
    EXPECT_TRUE(ReadFixedWidthOption("REC_DELIM=0001;|X", "REC_DELIM=", 4, value));
    EXPECT_EQ(value, "|");
    value = "old";
    // With the last argument true, a zero count clears the value. Without it, as the next case
    // shows, the old value is kept.
    EXPECT_TRUE(ReadFixedWidthOption("ESCAPE=00;", "ESCAPE=", 2, value, true));
    EXPECT_EQ(value, "");
    value = "old";
    EXPECT_TRUE(ReadFixedWidthOption("MODIFIER=0000;", "MODIFIER=", 4, value));
    EXPECT_EQ(value, "old");
    // An absent key returns false.
    EXPECT_FALSE(ReadFixedWidthOption("", "MODIFIER=", 4, value));
    EXPECT_TRUE(ReadFixedWidthOption("TBOPT=010;abc", "TBOPT=", 3, value));
    EXPECT_EQ(value, "abc");

    EXPECT_EQ(GetFixedWidthInt("INST_READ=0012;", "INST_READ=", 4), 12);
    // Only the given width of digits is read: two digits of 0123 are 01, which gives 1.
    EXPECT_EQ(GetFixedWidthInt("ExtPwdSecMode~=0123", "ExtPwdSecMode~=", 2), 1); // only the width counts
    EXPECT_EQ(GetFixedWidthInt("INST_READ=ab", "INST_READ=", 4), 0);
    EXPECT_EQ(GetFixedWidthInt("", "INST_READ=", 4), 0);
}
