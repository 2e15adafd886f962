/*
 * Tests the command-line reader and its reverse. SplitCommandLine cuts a raw line into tokens.
 * ConvertToNamedArguments rewrites a token list into name/value pairs once it holds a negative
 * number. ParseCommandLineArguments reads a whole line, named or positional, into a
 * CommandLineArguments record and throws on lines it cannot read. ErrorOf turns each parse into a
 * string so that failures can be matched by text. JoinCommandLine from the platform layer must
 * build a line that SplitCommandLine splits back into the same arguments.
 */
#include "commandline/CommandLineArguments.h"
#include "platform/ProcessCommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{
// Names every option once, in its long form, with a distinct value each, so every field of the
// record can be checked. The first token stands for the program and is not stored.
const char* const NamedLine =
    "yvd --meta-dsn RepoDsn --meta-dsn-arch 64 --meta-user-name dss --meta-password s3cret --meta-database wh"
    " --meta-schema dbo. --obj-type 4 --obj-key 17 --obj-name load_customer --action Load --sequence 42"
    " --event-level 3 --job-no 7 --task-no 8";

// Parses only for the exception and returns its text. A line that parses gives "(parsed)", which
// none of the expected messages contain, so a HasSubstr check on it fails visibly. Exceptions not
// derived from std::exception are not caught here and end the test.
std::string ErrorOf(const std::string& line)
{
    try
    {
        ParseCommandLineArguments(line);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    return "(parsed)";
}
} // namespace

TEST(SplitCommandLine, SplitsAtWhiteSpaceOutsideQuotes)
{
    struct Case
    {
        const char* line;
        std::vector<std::string> tokens;
    };
    // Each case traces one rule. Any of the six blank characters separates tokens, and runs of
    // them count as one separator. A pair of quotes gives a token even when it is empty. Four
    // quotes in a row still give one empty token. "a\"\"" adds nothing after "a". An unclosed
    // quote keeps the rest of the line in one token.
    const Case cases[] = {
        {"", {}},
        {" \t\r\n\v\f", {}},
        {"  yvd   a\tb\r\nc  ", {"yvd", "a", "b", "c"}},
        {"\"/opt/my tools/yvd\" a", {"/opt/my tools/yvd", "a"}},
        {"yvd \"\" b", {"yvd", "", "b"}},
        {"\"\"", {""}},
        {"yvd \"\"\"\" b", {"yvd", "", "b"}},
        // A quote only switches quoting: the blank between two such quotes stays inside the token.
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"yvd \"run to the end", {"yvd", "run to the end"}},
        {"yvd \"", {"yvd", ""}},
        {"yvd a\"\"", {"yvd", "a"}},
    };
    for (const Case& c : cases)
    {
        // The line is printed in brackets so that leading and trailing blanks show in a failure.
        EXPECT_EQ(SplitCommandLine(c.line), c.tokens) << "line: [" << c.line << "]";
    }
}

TEST(ConvertToNamedArguments, NamesEveryPositionOnceANegativeNumberAppears)
{
    const auto positional = DescribePositionalArguments();
    // No token here is a negative number, the empty string and "3" included, so the list comes
    // back unchanged. "--5" and "-1x" show that a leading dash alone does not count.
    const std::vector<std::string> plain = {"--meta-dsn", "x", "", "3"};
    EXPECT_EQ(ConvertToNamedArguments(plain, positional), plain);
    EXPECT_EQ(ConvertToNamedArguments({"--5"}, positional), std::vector<std::string>{"--5"});
    EXPECT_EQ(ConvertToNamedArguments({"-1x"}, positional), std::vector<std::string>{"-1x"});

    // A lone "-" does switch naming on. Every token then becomes the value for its position, so
    // "--action" below ends up as the data source.
    EXPECT_THAT(ConvertToNamedArguments({"dsn", "-"}, positional),
                ElementsAre("--meta-dsn", "dsn", "--meta-user-name", "-"));
    EXPECT_THAT(ConvertToNamedArguments({"--action", "-12"}, positional),
                ElementsAre("--meta-dsn", "--action", "--meta-user-name", "-12"));

    // Trace: fifteen values with "-1" at index 5 become fifteen name/value pairs, 30 tokens.
    // Tokens 26 and 27 carry the fourteenth name, --meta-dsn-arch, and its value. The fifteenth
    // value has no name and is put after "--".
    std::vector<std::string> fifteen(15, "v");
    fifteen[5] = "-1";
    const auto named = ConvertToNamedArguments(fifteen, positional);
    ASSERT_EQ(named.size(), 30u);
    EXPECT_EQ(named[26], "--meta-dsn-arch");
    EXPECT_EQ(named[28], "--");
    EXPECT_EQ(named[29], "v");
}

TEST(ParseCommandLineArguments, ReadsTheFullNamedSet)
{
    const CommandLineArguments a = ParseCommandLineArguments(NamedLine);
    EXPECT_EQ(a.metaDsn, "RepoDsn");
    EXPECT_EQ(a.metaDsnArch, "64");
    EXPECT_EQ(a.metaUserName, "dss");
    EXPECT_EQ(a.metaPassword, "s3cret");
    EXPECT_EQ(a.metaDatabase, "wh");
    EXPECT_EQ(a.metaSchema, "dbo.");
    EXPECT_EQ(a.objType, 4);
    EXPECT_EQ(a.objKey, 17);
    EXPECT_EQ(a.objName, "load_customer");
    EXPECT_EQ(a.action, "Load");
    EXPECT_EQ(a.sequence, 42);
    EXPECT_EQ(a.eventLevel, 3);
    EXPECT_EQ(a.jobNo, 7);
    EXPECT_EQ(a.taskNo, 8);
}

TEST(ParseCommandLineArguments, ReadsPositionalValuesWithAndWithoutANegativeKey)
{
    // Both keys must give the same record: "-1" goes through the named rewrite and "3" through
    // plain positional reading. Ten values leave job, task and database at their defaults, and the
    // architecture at "32".
    for (const char* key : {"-1", "3"})
    {
        SCOPED_TRACE(key);
        const CommandLineArguments a = ParseCommandLineArguments(
            std::string("\"/opt/q v/yvd\" RepoDsn dss s3cret dbo. 4 ") + key + " load_customer Load 42 9");
        EXPECT_EQ(a.metaDsn, "RepoDsn");
        EXPECT_EQ(a.metaUserName, "dss");
        EXPECT_EQ(a.metaPassword, "s3cret");
        EXPECT_EQ(a.metaSchema, "dbo.");
        EXPECT_EQ(a.objType, 4);
        EXPECT_EQ(a.objKey, std::stoi(key));
        EXPECT_EQ(a.objName, "load_customer");
        EXPECT_EQ(a.action, "Load");
        EXPECT_EQ(a.sequence, 42);
        EXPECT_EQ(a.eventLevel, 9);
        EXPECT_EQ(a.jobNo, 0);
        EXPECT_EQ(a.taskNo, 0);
        EXPECT_EQ(a.metaDatabase, "");
        EXPECT_EQ(a.metaDsnArch, "32");
    }

    // All fourteen positions are filled, with negatives in every number field, so the rewrite must
    // keep each value in its place. The last two positions are the database and the architecture.
    const CommandLineArguments full = ParseCommandLineArguments("yvd d u p s -7 -8 n Extract -9 1 -2 -3 db 64");
    EXPECT_EQ(full.objType, -7);
    EXPECT_EQ(full.objKey, -8);
    EXPECT_EQ(full.sequence, -9);
    EXPECT_EQ(full.jobNo, -2);
    EXPECT_EQ(full.taskNo, -3);
    EXPECT_EQ(full.metaDatabase, "db");
    EXPECT_EQ(full.metaDsnArch, "64");
}

TEST(ParseCommandLineArguments, NumbersAreThirtyTwoBit)
{
    // Both ends of the 32-bit signed range are accepted.
    const CommandLineArguments a = ParseCommandLineArguments("yvd d u p s 2147483647 -2147483648 n Load 0 0");
    EXPECT_EQ(a.objType, 2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so
    // -2147483648 would not have type int.
    EXPECT_EQ(a.objKey, -2147483647 - 1);

    // One past either end is rejected with an "is invalid" error rather than wrapped.
    EXPECT_THAT(ErrorOf("yvd d u p s 2147483648 1 n Load 0 0"), HasSubstr("is invalid"));
    EXPECT_THAT(ErrorOf("yvd d u p s 1 -2147483649 n Load 0 0"), HasSubstr("is invalid"));
}

TEST(ParseCommandLineArguments, RejectsLinesThatDoNotParse)
{
    struct Case
    {
        const char* line;
        const char* error;
    };
    // The help options get no special handling: they fail like any other line that lacks the
    // required values. The cases show that ten positional values are the minimum and fourteen the
    // maximum.
    const Case cases[] = {
        {"yvd", "the option 'action' is required but missing"},
        {"   ", "the option 'action' is required but missing"},
        {"yvd --help", "is required but missing"},
        {"yvd -h", "is required but missing"},
        {"yvd d u p s 4 3 n Load 42", "the option '--event-level' is required but missing"},
        {"yvd d u p s 4 3 n Load 42 9 1 2 db 64 extra", "too many positional options"},
        {"yvd d u p s four 3 n Load 42 9", "is invalid"},
        {"yvd --meta-dsn d --meta-user-name u --meta-password p --meta-schema s --obj-type 4 --obj-key 3"
         " --obj-name n --action Load --sequence 42",
         "the option '--event-level' is required but missing"},
        {"yvd --meta-dsn d --colour blue", "unrecognised option '--colour'"},
        // One negative value turns the whole line positional, so the names become values.
        {"yvd --meta-dsn d --meta-user-name u --meta-password p --meta-schema s --obj-type 4 --obj-key -1"
         " --obj-name n --action Load --sequence 42 --event-level 9",
         "(parsed)"},
    };
    for (const Case& c : cases)
    {
        const std::string error = ErrorOf(c.line);
        // For the case marked "(parsed)", the line must simply fail, with any message. Its
        // negative key makes every option name a positional value, so the object type receives the
        // text "--meta-password" as its number.
        if (std::string(c.error) == "(parsed)")
        {
            EXPECT_NE(error, "(parsed)") << c.line;
        }
        else
        {
            EXPECT_THAT(error, HasSubstr(c.error)) << c.line;
        }
    }
}

TEST(JoinCommandLine, SplitsBackIntoTheSameArguments)
{
    const std::vector<std::string> arguments = {"/opt/my tools/yvd", "",   "plain",   "two words",
                                                "tab\there",         "-1", "ünïcode", "QVENV~META_PWD~"};
    // The arguments include an empty one, blanks, a tab, non-ASCII bytes, a leading "-1" and "~"
    // characters. The round trip must give all of them back unchanged.
    const std::string line = Quorvelant::Platform::JoinCommandLine(arguments);
    EXPECT_EQ(SplitCommandLine(line), arguments) << line;

    // A quote cannot pass through the line; it is dropped instead of swallowing the arguments after it.
    EXPECT_EQ(SplitCommandLine(Quorvelant::Platform::JoinCommandLine({"yvd", "pa\"ss", "\"", "a \"b\" c", "next"})),
              (std::vector<std::string>{"yvd", "pass", "", "a b c", "next"}));
}
