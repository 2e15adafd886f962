#include "loader/CommandLineMask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;

TEST(CommandLineMask, HidesThePasswordWhereverTheParserWouldReadIt)
{
    const struct
    {
        const char* line;
        const char* masked;
    } cases[] = {
        {"yvd --meta-dsn D --meta-password s3cret --action unload",
         "yvd --meta-dsn D --meta-password ******** --action unload"},
        {"yvd --meta-password=s3cret --action x", "yvd --meta-password=******** --action x"},
        // Abbreviations that the parser accepts as the password option.
        {"yvd --meta-pass s3cret --meta-p=two", "yvd --meta-pass ******** --meta-p=********"},
        // Quotes around the value go with it; the rest of the line stays as written.
        {"\"C:/Program Files/yvd\"  --meta-password \"pass word\"\t--action  x",
         "\"C:/Program Files/yvd\"  --meta-password ********\t--action  x"},
        // The third value of a positional line, also when named options come first.
        {"yvd dsn user s3cret dbo. 8 3 load_x unload 1 9", "yvd dsn user ******** dbo. 8 3 load_x unload 1 9"},
        {"yvd --meta-schema dbo. dsn user s3cret", "yvd --meta-schema dbo. dsn user ********"},
        // A negative number makes the whole line positional: the third argument is the password.
        {"yvd dsn user s3cret dbo. 8 -1 load_x unload 1 9", "yvd dsn user ******** dbo. 8 -1 load_x unload 1 9"},
        // Mixed with named options, the line is still rewritten: the parser would then take the third
        // argument as the password, and the intended value lands elsewhere. Both are hidden.
        {"yvd --meta-dsn D --meta-password s3cret --obj-key -1", "yvd --meta-dsn D ******** ******** --obj-key -1"},
        // Other options that merely share the prefix are left alone.
        {"yvd --meta-dsn pw --meta-user-name u --meta-schema s",
         "yvd --meta-dsn pw --meta-user-name u --meta-schema s"},
        {"yvd", "yvd"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MaskCommandLinePasswords(c.line), c.masked) << c.line;
    }
}

TEST(CommandLineMask, MasksPasswordsQuotedInAParserError)
{
    const std::string line = "yvd --meta-dsn D --meta-password s3cret --obj-key -1";
    const auto passwords = FindCommandLinePasswords(line);
    EXPECT_EQ(MaskPasswordsInText("the argument ('s3cret') for option '--obj-type' is invalid", passwords),
              "the argument ('********') for option '--obj-type' is invalid");
    EXPECT_EQ(MaskPasswordsInText("no secret here", {""}), "no secret here");
}

TEST(CommandLineMask, WipesThePasswordInTheArgumentsOwnMemory)
{
    const struct
    {
        std::vector<std::string> arguments;
        std::vector<std::string> wiped;
    } cases[] = {
        {{"yvd", "--meta-dsn", "D", "--meta-password", "s3cret", "--action", "x"},
         {"yvd", "--meta-dsn", "D", "--meta-password", "x", "--action", "x"}},
        {{"yvd", "--meta-password=s3cret", "--meta-pass", "two words"},
         {"yvd", "--meta-password=x", "--meta-pass", "x"}},
        {{"yvd", "dsn", "user", "s3cret", "dbo.", "8", "-1"}, {"yvd", "dsn", "user", "x", "dbo.", "8", "-1"}},
        // An empty password stays empty; options that merely share the prefix stay.
        {{"yvd", "--meta-password", "", "--meta-dsn", "pw"}, {"yvd", "--meta-password", "", "--meta-dsn", "pw"}},
    };
    for (auto c : cases)
    {
        std::vector<char*> argv;
        for (std::string& argument : c.arguments)
        {
            argv.push_back(argument.data());
        }
        WipeArgumentPasswords(static_cast<int>(argv.size()), argv.data());
        std::vector<std::string> seen;
        for (size_t i = 0; i < argv.size(); ++i)
        {
            seen.emplace_back(argv[i]);
            // Nothing of the password is left after the terminator either.
            EXPECT_EQ(c.arguments[i].find("s3cret"), std::string::npos);
        }
        EXPECT_EQ(seen, c.wiped);
    }
}
