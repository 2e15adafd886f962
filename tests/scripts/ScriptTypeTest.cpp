/*
 * Tests how a ScriptType is made from a code, a single character or repository metadata, and how
 * its display name and equality behave. Only the first character of the code picks the display
 * name, and case matters. Equality compares code and language key but not the display name. Only
 * the user-defined code X keeps a key and a language name taken from metadata.
 */
#include "scripts/ScriptType.h"

#include <gtest/gtest.h>

using namespace Quorvelant;

TEST(ScriptType, DisplayNameFollowsTheFirstCharacterOnly)
{
    // An empty code reads None, and a first character outside the listed ones reads Unknown; the
    // free function and the made type's GetDisplayName must agree on each case.
    const struct
    {
        const char* code;
        const char* name;
    } cases[] = {
        {"", "None"},     {"B", "Block"},   {"O", "OLAP (XML/A)"}, {"P", "PowerShell (32-bit)"},
        {"U", "Unix"},    {"Ux", "Unix"},   {"W", "Windows"},      {"X", "User-defined"},
        {"u", "Unknown"}, {"Z", "Unknown"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetScriptTypeName(c.code), c.name) << c.code;
        EXPECT_EQ(MakeScriptType(c.code).GetDisplayName(), c.name) << c.code;
    }
}

TEST(ScriptType, EqualityComparesCodeAndKeyButNotTheName)
{
    EXPECT_EQ(MakeScriptTypeFromChar('U'), MakeUnixScriptType());
    EXPECT_EQ(MakeScriptType("P"), MakePowerShell32ScriptType());
    EXPECT_NE(MakeScriptType("u"), MakeUnixScriptType());
    // A longer code is kept whole and is not the Unix kind, although it is named like it.
    EXPECT_EQ(MakeScriptType("Ux").code, "Ux");
    EXPECT_NE(MakeScriptType("Ux"), MakeUnixScriptType());

    ScriptType renamed = MakeUnixScriptType();
    renamed.displayName = "Something else";
    EXPECT_EQ(renamed, MakeUnixScriptType());
}

TEST(ScriptType, FromRepositoryKeepsTheKeyOfUserDefinedLanguagesOnly)
{
    // "Xtra" reduces to X. With the third argument true, the key is stored as 0 and the name as
    // Unknown, although 17 was passed.
    const ScriptType nullKey = MakeScriptTypeFromMetadata("Xtra", 17, true, "");
    EXPECT_EQ(nullKey.code, "X");
    ASSERT_TRUE(nullKey.languageKey.has_value());
    EXPECT_EQ(*nullKey.languageKey, 0);
    EXPECT_EQ(nullKey.displayName, "Unknown");
    EXPECT_TRUE(nullKey.IsUserDefined());

    const ScriptType python = MakeScriptTypeFromMetadata("X", 5, false, "Python");
    EXPECT_EQ(*python.languageKey, 5);
    EXPECT_EQ(python.displayName, "Python");
    // Keys 5 and 6 make unequal types even with the same name, because the key takes part in
    // equality.
    EXPECT_NE(python, MakeScriptTypeFromMetadata("X", 6, false, "Python"));
    // Key 0 is still a key: it differs from a user-defined type made without one.
    EXPECT_NE(MakeScriptTypeFromMetadata("X", 0, false, "Python"), MakeScriptTypeFromChar('X'));

    // Other codes ignore the key and the language name.
    const ScriptType unix1 = MakeScriptTypeFromMetadata("U", 3, false, "Python");
    // For U, both the key and the name arguments are dropped, so two calls with different
    // arguments compare equal.
    EXPECT_FALSE(unix1.languageKey.has_value());
    EXPECT_EQ(unix1.displayName, "Unix");
    EXPECT_EQ(unix1, MakeScriptTypeFromMetadata("U", 9, true, ""));
    EXPECT_FALSE(unix1.IsUserDefined());
}
