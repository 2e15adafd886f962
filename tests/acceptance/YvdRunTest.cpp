// Black-box runs of the built yvd as a child process, the way a scheduler starts it: no terminal on
// standard input, the result read from standard output.
#include "YvdProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
using RunResult = YvdOutput;

class YvdRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id plus the test name keeps folders of parallel test processes and of
        // different tests apart. remove_all before create_directories clears anything a crashed
        // earlier run with the same id and name left behind.
        folder = fs::temp_directory_path()
                 / ("yvd-run-" + std::to_string(::getpid()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    void TearDown() override { fs::remove_all(folder); }

    // Runs the program with standard input from /dev/null; arguments[0] is the path it is started by.
    RunResult Run(std::vector<std::string> arguments)
    {
        // An empty vector would start the child with no argv[0] at all, so the built binary's path
        // is put in and the run then has no arguments.
        if (arguments.empty())
            arguments.push_back(Yvd);
        // The run's settings folder stays inside the test's folder.
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (folder / "config").string(), "LANG=C"};
        // The two fixed entries come first, and the inherited ones are copied after them.
        // rfind(prefix, 0) is a starts-with test, so an inherited XDG_CONFIG_HOME, LANG or any
        // LC_* entry (for example LC_ALL=de_DE.UTF-8) is dropped and cannot override the test
        // folder or the C locale.
        for (char** entry = environ; *entry; ++entry)
        {
            const std::string text = *entry;
            if (text.rfind("XDG_CONFIG_HOME=", 0) != 0 && text.rfind("LANG=", 0) != 0 && text.rfind("LC_", 0) != 0)
                environment.push_back(text);
        }
        // SpawnYvd kills the child after 60 seconds and records a failure, so a run that waits for
        // input cannot hang the suite.
        return SpawnYvd(std::move(arguments), std::move(environment), folder, std::chrono::seconds(60));
    }

    static constexpr const char* Yvd = YvdProgram;
    fs::path folder;
};
} // namespace

// An action outside the accepted five is reported as result -2 on standard output, while the
// process itself still exits with 0.
TEST_F(YvdRunTest, AnUnknownActionIsAFailureWithThePasswordMasked)
{
    // Started through a path with a blank, as a scheduler may: the program path stays one token.
    const fs::path spaced = folder / "my tools";
    fs::create_directories(spaced);
    // The symlink gives the program a path containing a blank, and it is passed as argv[0].
    fs::create_symlink(Yvd, spaced / "yvd");

    const RunResult run = Run({(spaced / "yvd").string(),
                               "--meta-dsn",
                               "RepoDsn",
                               "--meta-dsn-arch",
                               "64",
                               "--meta-user-name",
                               "dss",
                               "--meta-password",
                               "Pw-s3cret",
                               "--meta-database",
                               "wh",
                               "--meta-schema",
                               "dbo.",
                               "--obj-type",
                               "4",
                               "--obj-key",
                               "17",
                               "--obj-name",
                               "load_customer",
                               "--action",
                               "unload",
                               "--sequence",
                               "42",
                               "--event-level",
                               "3",
                               "--job-no",
                               "7",
                               "--task-no",
                               "8"});
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0);
    // The first line of standard output is the result code, ended by CR LF. The message that
    // follows echoes the command line.
    EXPECT_THAT(run.out, StartsWith("-2\r\nAction parameter must be Load, Extract, Process, ScriptExec or Export. "
                                    "Command was "));
    EXPECT_THAT(run.out, HasSubstr("--obj-name load_customer --action unload"));
    EXPECT_THAT(run.out, HasSubstr("Action parameter was unload, object was load_customer "));
    // The echoed command keeps the other options but not the password value, on both streams.
    EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
    EXPECT_THAT(run.err, Not(HasSubstr("s3cret")));
    EXPECT_EQ(run.err, "");
}

// Positional form: the values come in a fixed order with no option names. "-1" as the object key
// must be taken as a value, not as an option.
TEST_F(YvdRunTest, APositionalLineWithANegativeKeyParses)
{
    const RunResult run =
        Run({Yvd, "RepoDsn", "dss", "Pw-s3cret", "dbo.", "4", "-1", "load_customer", "unload", "42", "9"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nAction parameter must be"));
    EXPECT_THAT(run.out, HasSubstr("Action parameter was unload, object was load_customer "));
    EXPECT_THAT(run.out, Not(HasSubstr("Caught an unhandled exception")));
    EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
    EXPECT_EQ(run.err, "");
}

TEST_F(YvdRunTest, WithoutATerminalALineThatDoesNotParseEndsWithoutAResult)
{
    // Four lines that cannot be run: no arguments, one blank argument, --help, and a positional
    // line whose object type is not a number.
    const std::vector<std::vector<std::string>> lines = {
        {Yvd},
        {Yvd, "   "},
        {Yvd, "--help"},
        {Yvd, "RepoDsn", "dss", "Pw-s3cret", "dbo.", "four", "1", "load_customer", "Load", "42", "9"},
    };
    for (const auto& line : lines)
    {
        // The trace names the first argument, so a failure shows which of the four lines it came
        // from.
        SCOPED_TRACE(line.size() > 1 ? line[1] : "(no arguments)");
        const RunResult run = Run(line);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0);
        // Standard input is /dev/null, not a terminal, so the interactive dialog cannot open. The
        // run prints no result, only a note on standard error, and still exits with 0.
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr("interactive options dialog"));
        EXPECT_THAT(run.err, Not(HasSubstr("s3cret")));
    }
}
