/*
 * Tests InitialiseProcessLocale: whatever locale the environment names, or none, the process ends
 * with a UTF-8 character type while numbers stay in the C locale. The fixture unsets LC_ALL,
 * LC_CTYPE, LANG and LC_NUMERIC before each test, then restores them and sets the C locale
 * afterwards, so each test starts from the same state.
 */
#include "platform/ProcessLocale.h"

#include "platform/Environment.h"

#include <langinfo.h>

#include <gtest/gtest.h>

#include <clocale>

using namespace Quorvelant::Platform;

namespace
{
class ProcessLocaleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG", "LC_NUMERIC"})
        {
            saved.emplace_back(name, GetEnv(name));
            UnsetEnv(name);
        }
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved)
        {
            if (value)
                SetEnv(name, *value);
            else
                UnsetEnv(name);
        }
        std::setlocale(LC_ALL, "C");
    }

    // nl_langinfo(CODESET) names the character set of the current LC_CTYPE.
    static std::string CharacterSet() { return ::nl_langinfo(CODESET); }
    static std::string Category(int category) { return std::setlocale(category, nullptr); }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
} // namespace

TEST_F(ProcessLocaleTest, NonUtf8LocalesGetAUtf8CharacterType)
{
    // What a scheduler often starts programs with, no locale at all, and one this machine does not know.
    for (const char* lang : {"C", "POSIX", "", "xx_YY.NOPE"})
    {
        SCOPED_TRACE(lang);
        // Reset to C so a case cannot pass on what the case before it set.
        std::setlocale(LC_ALL, "C");
        if (*lang)
            SetEnv("LANG", lang);
        else
            UnsetEnv("LANG");
        EXPECT_TRUE(InitialiseProcessLocale());
        EXPECT_EQ(CharacterSet(), "UTF-8");
        EXPECT_EQ(Category(LC_NUMERIC), "C");
    }
}

TEST_F(ProcessLocaleTest, TheEnvironmentsCharacterTypeIsTakenAndNumbersStayPlain)
{
    std::setlocale(LC_ALL, "C");
    SetEnv("LC_ALL", "C.UTF-8");
    EXPECT_TRUE(InitialiseProcessLocale());
    EXPECT_EQ(Category(LC_CTYPE), "C.UTF-8");
    // LC_NUMERIC stays C, so the decimal point is '.', as the snprintf below shows with "1.5".
    EXPECT_EQ(Category(LC_NUMERIC), "C");
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 1.5);
    EXPECT_STREQ(number, "1.5");
}
