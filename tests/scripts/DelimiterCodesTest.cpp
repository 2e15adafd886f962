/*
 * Checks two text helpers against tables of inputs. ExpandCharCodes turns the first CHAR(n) in a
 * text, written in any case, into the character with code n modulo 256, so 265 and the 21-digit
 * number both give a tab, and malformed notations stay as written. GetColumnDisplayWidth maps a
 * column type name to a display width.
 */
#include "scripts/ExpandCharCodes.h"
#include "scripts/GetColumnDisplayWidth.h"

#include <gtest/gtest.h>

#include <string>

using Quorvelant::ExpandCharCodes;
using Quorvelant::GetColumnDisplayWidth;

TEST(ExpandCharCodes, ReplacesOnlyTheFirstNotation)
{
    const struct
    {
        const char* text;
        std::string expected;
    } cases[] = {
        {"CHAR(9)", "\t"},
        {"char(9)", "\t"},
        {"|CHAR(124)|", "|||"},
        {"CHAR(44)CHAR(9)", ",CHAR(9)"},
        {"a,b", "a,b"},
        {"", ""},
        {"CHAR()", "CHAR()"},
        {"CHAR(x9)", "CHAR(x9)"},
        {"CHAR (9)", "CHAR (9)"},
        {"CHAR(265)", "\t"},
        // Far beyond any integer type; only the value modulo 256 counts.
        {"CHAR(100000000000000000009)", "\t"},
        {"CHAR(233)", "\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandCharCodes(c.text).str(), c.expected) << c.text;
}

TEST(ExpandCharCodes, CodeZeroEndsTheText)
{
    const CString result = ExpandCharCodes("ab CHAR(0) cd");
    EXPECT_EQ(result.str(), "ab ");
    EXPECT_EQ(result.GetLength(), 3);
}

// A type with a length takes it from the parentheses, doubled for the n types and twice plus one
// for binary. Unknown names, the empty one included, fall to 41, and a bad or too large length
// gives 0.
TEST(GetColumnDisplayWidth, WidthsByTypePrefix)
{
    const struct
    {
        const char* type;
        unsigned int width;
    } cases[] = {
        {"NVARCHAR(50)", 100},
        {"nchar(10)", 20},
        {" varchar(20)", 20},
        {"\tchar(5)", 5},
        {"character varying(10)", 10},
        {"varbinary(16)", 33},
        {"binary(4)", 9},
        {"binary", 1},
        {"nvarchar(max)", 0},
        {"varchar(20", 0},
        {"varchar)20(", 0},
        {"char( 12 )", 12},
        {"char(1,2)", 0},
        {"varchar(99999999999)", 0},
        {"bit", 1},
        {"tinyint", 5},
        {"smallint", 7},
        {"int", 12},
        {"INTEGER", 12},
        {"timestamp", 17},
        {"bigint", 19},
        {"DateTime", 24},
        {"datetime2(7)", 24},
        {"datetimeoffset", 24},
        {"smalldatetime", 24},
        {"float", 30},
        {"real", 30},
        {"money", 30},
        {"smallmoney", 30},
        {"uniqueidentifier", 37},
        {"date", 41},
        {"time", 41},
        {"decimal(18,2)", 41},
        {"numeric", 41},
        {"", 41},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetColumnDisplayWidth(c.type), c.width) << '"' << c.type << '"';
}
