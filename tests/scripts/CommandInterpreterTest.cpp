// The command-interpreter runner: the interpreter line, exit codes as run statuses, start failures as
// messages, the environment at the call, and waits with limits.
#include "scripts/RunCommandInterpreter.h"

#include "platform/TextConversion.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using Quorvelant::CommandInterpreterProcess;
using Quorvelant::CommandInterpreterProcessException;
using Quorvelant::ProcessWaitResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace
{
std::string Narrow(const std::wstring& text)
{
    return Quorvelant::Platform::WideToUtf8(text);
}

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each test gets a folder named after the process id, and ComSpec is cleared before and after, so
// a test that points it at a fake interpreter leaves the next test on the default one.
class CommandInterpreter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("interpreter_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ::unsetenv("ComSpec");
    }
    void TearDown() override
    {
        ::unsetenv("ComSpec");
        std::filesystem::remove_all(folder);
    }

    // An interpreter that records each argument on a line of its own, then runs the command with sh.
    std::string RecordingInterpreter()
    {
        // The blank in the file name checks that the runner quotes the interpreter's path.
        const std::filesystem::path path = folder / "recording interpreter";
        // $1 is the switch and $2 the command, so the script records every argument and then runs
        // exactly the one it was given after the switch.
        std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                            << (folder / "argv").string() << "'\nexec /bin/sh -c \"$2\"\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }

    std::filesystem::path folder;
};

// Exit code 0 maps to status 1, code 1 to -1, and any other code to -3. A shell killed by SIGKILL
// is reported as 137, that is 128 + 9, and every non-zero code is named in the message.
TEST_F(CommandInterpreter, ExitCodesBecomeRunStatuses)
{
    struct Case
    {
        const char* command;
        int status;
        uint32_t exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"exit 0", 1, 0, ""},
        {"  exit 1  ", -1, 1, "The command exited with return value 1"},
        {"exit 2", -3, 2, "The command exited with return value 2"},
        {"kill -KILL $$", -3, 137, "The command exited with return value 137"},
    };
    for (const Case& c : cases)
    {
        const CommandResult result = RunCommandInterpreter(c.command);
        EXPECT_EQ(result.status, c.status) << c.command;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.command;
        EXPECT_EQ(Narrow(result.message), c.message) << c.command;
    }
}

// Failures to start come back as status -3 with a message rather than an exception: an all-blank
// command is an invalid command line, and a missing interpreter gives exit code 0 and the system's
// error text.
TEST_F(CommandInterpreter, CommandsThatCannotStartAreReportedNotThrown)
{
    const CommandResult blank = RunCommandInterpreter("  \t ");
    EXPECT_EQ(blank.status, -3);
    EXPECT_THAT(Narrow(blank.message), StartsWith("Unhandled exception. Error message: Invalid command line "));

    ::setenv("ComSpec", (folder / "no-such-interpreter").c_str(), 1);
    const CommandResult missing = RunCommandInterpreter("exit 0");
    EXPECT_EQ(missing.status, -3);
    EXPECT_EQ(missing.exitCode, 0u);
    EXPECT_EQ(Narrow(missing.message),
              "Unhandled exception. Error message: Unable to create the new process No such file or directory");
    // Create itself throws, and the exception carries the full command line (the quoted
    // interpreter, /C and the quoted command) together with the errno value.
    try
    {
        CommandInterpreterProcess::Create("exit 0");
        ADD_FAILURE() << "started";
    }
    catch (const CommandInterpreterProcessException& error)
    {
        EXPECT_EQ(error.GetCommandLine().str(), "\"" + (folder / "no-such-interpreter").string() + "\" /C \"exit 0\"");
        EXPECT_EQ(error.GetErrorCode(), ENOENT);
    }
}

// The recorded arguments show the outer blanks trimmed and the inner quotes and double blank kept,
// all in one argument after /C; the out file shows that sh then parsed that argument itself.
TEST_F(CommandInterpreter, ComSpecGetsTheSwitchAndTheCommandUnchangedAsOneArgument)
{
    ::setenv("ComSpec", RecordingInterpreter().c_str(), 1);
    const CommandResult result =
        RunCommandInterpreter("  echo \"a  b\" > '" + (folder / "out").string() + "' ; exit 1 ");
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(Contents(folder / "argv"), "/C\necho \"a  b\" > '" + (folder / "out").string() + "' ; exit 1\n");
    EXPECT_EQ(Contents(folder / "out"), "a  b\n");

    // Set but empty counts as unset.
    ::setenv("ComSpec", "", 1);
    EXPECT_EQ(CommandInterpreterProcess::Interpreter().str(), "/bin/sh");
    EXPECT_EQ(CommandInterpreterProcess::InterpreterSwitch().str(), "-c");
}

// RUNNER_PROBE_GONE is set and removed before the call, so passing requires the child to get the
// environment as it is now; ${VAR+set} is empty only for an unset variable.
TEST_F(CommandInterpreter, TheChildSeesTheEnvironmentAsItIsAtTheCall)
{
    ::setenv("RUNNER_PROBE_SET", "x", 1);
    ::setenv("RUNNER_PROBE_GONE", "y", 1);
    ::unsetenv("RUNNER_PROBE_GONE");
    EXPECT_EQ(RunCommandInterpreter("test \"$RUNNER_PROBE_SET\" = x && test -z \"${RUNNER_PROBE_GONE+set}\"").status,
              1);
    ::unsetenv("RUNNER_PROBE_SET");
}

// exec makes sleep replace the shell, so Terminate stops the sleeping process itself.
TEST_F(CommandInterpreter, WaitsWithALimitAndOnASecondHandle)
{
    const auto process = CommandInterpreterProcess::Create("exec sleep 30");
    uint32_t code = 77;
    // While the process runs, GetExitCode returns false and leaves the value at 77.
    EXPECT_FALSE(process->GetExitCode(&code));
    EXPECT_EQ(code, 77u);
    EXPECT_EQ(process->WaitForExit(50), ProcessWaitResult::TimedOut);
    int event[2];
    // A byte already written makes the read end of the pipe ready, so a wait without limit returns
    // OtherSignalled at once instead of lasting the 30 seconds.
    ASSERT_EQ(::pipe(event), 0);
    ASSERT_EQ(::write(event[1], "x", 1), 1);
    EXPECT_EQ(process->WaitForExitOrEvent(Quorvelant::WaitWithoutLimit, event[0]), ProcessWaitResult::OtherSignalled);
    ::close(event[0]);
    ::close(event[1]);
    EXPECT_TRUE(process->Terminate(0));
    EXPECT_TRUE(process->HasExited());
    // Terminating a process that has already exited still reports success.
    EXPECT_TRUE(process->Terminate(0));

    const auto quick = CommandInterpreterProcess::Create("exit 5");
    EXPECT_EQ(quick->WaitForExit(10000), ProcessWaitResult::Exited);
    const CommandResult result = CollectCommandResult(quick);
    EXPECT_EQ(result.exitCode, 5u);
    EXPECT_EQ(result.status, -3);
}
} // namespace
