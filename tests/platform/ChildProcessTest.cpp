// Child processes: exit codes, pipes, environment, working folder, no inherited descriptor, no orphan.
#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

using Quorvelant::Platform::ChildProcess;
using Quorvelant::Platform::ChildProcessOptions;
using ::testing::HasSubstr;

namespace
{
// Reads until read returns 0, which is end of file once every writer of the pipe has closed it, or
// -1; an error ends the loop quietly and returns what was read so far, so the call blocks until
// the child closes its end.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

// Runs the script through /bin/sh -c; stdout is piped by default so callers can read it, and
// callers that only look at the exit status pass false.
ChildProcess StartShell(const std::string& script, bool pipeOut = true)
{
    ChildProcessOptions options;
    options.arguments = {"/bin/sh", "-c", script};
    options.pipeStdout = pipeOut;
    return ChildProcess::Start(options);
}

// Whether the process is gone or only a zombie waiting for a reaper that is not this test.
bool HasEnded(pid_t pid)
{
    // No /proc entry, so no line to read, means the process is gone.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    // The command name sits in parentheses and may itself hold ')', so the last ')' is taken and
    // the state letter is two characters after it; for "1234 (sleep) Z 1" the ')' is at 11 and
    // text[13] is 'Z'.
    const auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

// The shell reports a child ended by a signal as 128 plus the signal number, and Wait is expected
// to report it the same way; for SIGTERM, 15, that is 143, while plain exits pass their code
// through unchanged.
TEST(ChildProcess, ExitCodesAndSignalsAsTheShellReportsThem)
{
    EXPECT_EQ(StartShell("exit 0", false).Wait(), 0);
    EXPECT_EQ(StartShell("exit 3", false).Wait(), 3);
    EXPECT_EQ(StartShell("kill -TERM $$", false).Wait(), 128 + SIGTERM);
}

TEST(ChildProcess, PipesCarryInputOutputAndErrorsSeparately)
{
    ChildProcessOptions options;
    options.arguments = {"sh", "-c", "cat; echo oops >&2"};
    options.pipeStdin = options.pipeStdout = options.pipeStderr = true;
    ChildProcess child = ChildProcess::Start(options);
    ASSERT_GE(child.StdinFd(), 0);
    // Six bytes are "hello\n"; the stream is closed next because cat only ends at end of file, and
    // without that ReadAll on stdout would wait forever.
    ASSERT_EQ(::write(child.StdinFd(), "hello\n", 6), 6);
    child.CloseStdin();
    // Closing the input also clears the descriptor that StdinFd offers.
    EXPECT_EQ(child.StdinFd(), -1);
    // Stdout is read to its end before stderr; the single short line on stderr waits in its pipe
    // until then.
    EXPECT_EQ(ReadAll(child.StdoutFd()), "hello\n");
    EXPECT_EQ(ReadAll(child.StderrFd()), "oops\n");
    EXPECT_EQ(child.Wait(), 0);
}

TEST(ChildProcess, UnpipedStreamsAreNotOffered)
{
    ChildProcess child = StartShell("exit 0", false);
    // Streams that were not asked for are not offered: each reads as -1.
    EXPECT_EQ(child.StdinFd(), -1);
    EXPECT_EQ(child.StdoutFd(), -1);
    EXPECT_EQ(child.StderrFd(), -1);
    child.Wait();
}

TEST(ChildProcess, EnvironmentIsTheCallersAtTheStartOrTheGivenOne)
{
    ::setenv("CHILD_PROCESS_PROBE", "set before", 1);
    // The variable is set only while Start runs and unset straight after, yet the child sees it:
    // the environment is taken at the start.
    ChildProcess inherited = StartShell("printf %s \"$CHILD_PROCESS_PROBE\"");
    ::unsetenv("CHILD_PROCESS_PROBE");
    EXPECT_EQ(ReadAll(inherited.StdoutFd()), "set before");
    // After the unset, printf of an empty value writes nothing; only the exit status is checked
    // here.
    EXPECT_EQ(StartShell("printf %s \"$CHILD_PROCESS_PROBE\"").Wait(), 0);

    ChildProcessOptions options;
    options.arguments = {"/bin/sh", "-c", "printf '%s|%s' \"$ONLY\" \"$HOME\""};
    // A given environment replaces the caller's whole one, so HOME is empty in the child and the
    // output is "this|".
    options.environment = std::vector<std::string>{"ONLY=this"};
    options.pipeStdout = true;
    ChildProcess given = ChildProcess::Start(options);
    EXPECT_EQ(ReadAll(given.StdoutFd()), "this|");
}

TEST(ChildProcess, RunsInTheGivenWorkingFolder)
{
    ChildProcessOptions options;
    options.arguments = {"pwd"};
    options.workingDirectory = "/tmp";
    options.pipeStdout = true;
    ChildProcess child = ChildProcess::Start(options);
    EXPECT_EQ(ReadAll(child.StdoutFd()), "/tmp\n");
}

TEST(ChildProcess, FailedStartsThrowNamingTheProgram)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string folder;
        int error;
        std::string named;
    };
    // A regular file made readable and writable but not executable, so starting it fails with
    // EACCES rather than ENOENT.
    const std::string plain = std::filesystem::temp_directory_path() / ("not_a_program_" + std::to_string(::getpid()));
    std::ofstream(plain) << "text\n";
    std::filesystem::permissions(plain, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A bare name is looked up on the search path; a missing working folder fails with ENOENT and
    // the message names the folder, not the program.
    const Case cases[] = {
        {{"no-such-program-anywhere"}, "", ENOENT, "no-such-program-anywhere"},
        {{"/no/such/program"}, "", ENOENT, "/no/such/program"},
        {{plain}, "", EACCES, plain},
        {{"/bin/true"}, "/no/such/folder", ENOENT, "/no/such/folder"},
    };
    for (const Case& c : cases)
    {
        ChildProcessOptions options;
        options.arguments = c.arguments;
        options.workingDirectory = c.folder;
        try
        {
            ChildProcess::Start(options);
            // Reaching here means Start returned instead of throwing.
            ADD_FAILURE() << c.named << " started";
        }
        catch (const std::system_error& error)
        {
            // The error code is the errno of the step that failed in the child, carried back to
            // the caller.
            EXPECT_EQ(error.code().value(), c.error) << c.named;
            EXPECT_THAT(error.what(), HasSubstr(c.named));
        }
    }
    std::filesystem::remove(plain);
}

TEST(ChildProcess, InheritsNoDescriptorButTheStandardStreams)
{
    // One descriptor opened without close-on-exec, as a library might leave it.
    const int stray = ::open("/dev/null", O_RDONLY);
    // Descriptors 0 to 2 are taken, so the new one is 3 or above and would show in the child's
    // listing if it were inherited.
    ASSERT_GE(stray, 3);
    // The glob lists the entries of the shell's own /proc/self/fd.
    ChildProcess child = StartShell("cd /proc/self/fd && echo *");
    const std::string listed = ReadAll(child.StdoutFd());
    ::close(stray);
    // The shell itself holds 0-2; "cd" and "echo" are built in, so the listing shows only what it inherited
    // (plus the descriptor of the directory read, which is 3 at most).
    EXPECT_THAT(listed, ::testing::MatchesRegex("0 1 2( 3)?\n"));
}

// The run's lock goes to the programs that may still touch its files, and only it.
TEST(ChildProcess, KeepsTheOneDescriptorItIsGiven)
{
    const int stray = ::open("/dev/null", O_RDONLY);
    // Opened with close-on-exec, so it reaches the child only because Start is told to keep it,
    // while the stray one, without that flag, must still not.
    const int kept = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(stray, 3);
    // Since kept is at least 4 it cannot be the directory descriptor 3, and the listing puts it
    // last, after the optional 3.
    ASSERT_GT(kept, stray);
    ChildProcessOptions options;
    options.arguments = {"/bin/sh", "-c", "cd /proc/self/fd && echo *"};
    options.pipeStdout = true;
    options.keptDescriptor = kept;
    ChildProcess child = ChildProcess::Start(options);
    const std::string listed = ReadAll(child.StdoutFd());
    ::close(stray);
    ::close(kept);
    EXPECT_THAT(listed, ::testing::MatchesRegex("0 1 2( 3)? " + std::to_string(kept) + "\n"));
}

TEST(ChildProcess, TryWaitAndKill)
{
    // exec replaces the shell with sleep, so the child's pid is the sleep itself.
    ChildProcess child = StartShell("exec sleep 30", false);
    // TryWait gives no status while the child runs.
    EXPECT_FALSE(child.TryWait().has_value());
    child.Kill();
    // The status is expected right after Kill, 128 plus SIGKILL, 9, so 137; the second Wait then
    // returns the same kept status.
    EXPECT_EQ(child.TryWait(), 128 + SIGKILL);
    EXPECT_EQ(child.Wait(), 128 + SIGKILL);
}

// An interpreter that is killed takes what it started with it: a utility must not run on after its run.
TEST(ChildProcess, KillEndsWhatTheChildStarted)
{
    // The shell starts sleep in the background, prints its pid from $! and waits for it, so the
    // shell stays alive until killed.
    ChildProcess child = StartShell("sleep 30 & echo $!; wait");
    std::string line;
    char ch;
    // Read one byte at a time up to the newline: ReadAll would block, since stdout stays open
    // while the shell waits.
    while (line.find('\n') == std::string::npos && ::read(child.StdoutFd(), &ch, 1) == 1)
        line += ch;
    // atoi gives 0 for text that is no number, which the assertion then rejects.
    const pid_t grandchild = std::atoi(line.c_str());
    ASSERT_GT(grandchild, 0);
    child.Kill();
    // The grandchild is not this process's child, so it cannot be waited for; it is polled every
    // 20 ms for up to 10 s, and a zombie counts as ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HasEnded(grandchild) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(HasEnded(grandchild)) << "sleep " << grandchild << " outlived the killed shell";
}

TEST(ChildProcess, DestructionKillsAndReapsARunningChild)
{
    pid_t pid;
    {
        ChildProcess child = StartShell("exec sleep 30", false);
        pid = child.Pid();
        // After the move the source holds pid -1 and only the moved object owns the child, so
        // leaving the block kills and reaps it once.
        ChildProcess moved = std::move(child);
        EXPECT_EQ(child.Pid(), -1);
        EXPECT_EQ(moved.Pid(), pid);
    }
    // Reaped: it is no child of this process any more.
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), -1);
    // ECHILD from waitpid shows that no child with that pid is left to reap.
    EXPECT_EQ(errno, ECHILD);
}

TEST(ChildProcess, ChildIsKilledWhenItsParentDies)
{
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    // An intermediate process starts the sleep through ChildProcess and then exits, playing the
    // parent that dies.
    const pid_t parent = ::fork();
    ASSERT_GE(parent, 0);
    if (parent == 0)
    {
        ::close(report[0]);
        ChildProcessOptions options;
        options.arguments = {"sleep", "30"};
        ChildProcess child = ChildProcess::Start(options);
        const pid_t pid = child.Pid();
        // The pid goes back through the pipe, the only link to the test process once the
        // intermediate one has exited.
        [[maybe_unused]] ssize_t written = ::write(report[1], &pid, sizeof pid);
        // Ends without running the destructor, as a crashed parent would.
        ::_exit(0);
    }
    ::close(report[1]);
    pid_t grandchild = -1;
    ASSERT_EQ(::read(report[0], &grandchild, sizeof grandchild), static_cast<ssize_t>(sizeof grandchild));
    ::close(report[0]);
    ::waitpid(parent, nullptr, 0);
    // Polled the same way as above: the sleep was started by the intermediate process, not by this
    // one.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HasEnded(grandchild) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(HasEnded(grandchild)) << "sleep " << grandchild << " outlived its parent";
}

TEST(ChildProcess, ReadOutputTakesBothStreamsWaitsAndTellsTheEnd)
{
    ChildProcessOptions options;
    // The shell reads a line before writing anything, so no output can come before the input; read
    // strips the newline, giving "outechoed" on stdout.
    options.arguments = {"sh", "-c", "read line; printf out; printf err >&2; printf \"$line\""};
    options.pipeStdin = options.pipeStdout = options.pipeStderr = true;
    ChildProcess child = ChildProcess::Start(options);
    char buffer[64];
    bool fromStderr = false;
    // A return of 0 means nothing arrived within the wait.
    EXPECT_EQ(child.ReadOutput(buffer, sizeof buffer, 50, fromStderr), 0) << "nothing before the input";
    std::string error;
    ASSERT_TRUE(child.WriteInput("echoed\n", 7, error)) << error;
    std::string out;
    std::string err;
    for (;;)
    {
        // A positive count is the bytes read, with fromStderr telling which stream they came from;
        // 0 is a time-out, and a negative value means both streams have ended.
        const long count = child.ReadOutput(buffer, sizeof buffer, 5000, fromStderr);
        ASSERT_NE(count, 0) << "time-out";
        if (count < 0)
            break;
        (fromStderr ? err : out).append(buffer, static_cast<size_t>(count));
    }
    EXPECT_EQ(out, "outechoed");
    EXPECT_EQ(err, "err");
    EXPECT_EQ(child.Wait(), 0);
}

TEST(ChildProcess, WriteInputToAnEndedChildFailsWithoutASignal)
{
    ChildProcessOptions options;
    options.arguments = {"true"};
    options.pipeStdin = true;
    ChildProcess child = ChildProcess::Start(options);
    child.Wait();
    std::string error;
    // true has ended, so its input has no reader; the write must fail with a message, and the test
    // process must go on without a signal ending it.
    EXPECT_FALSE(child.WriteInput("x", 1, error));
    EXPECT_FALSE(error.empty());
}
} // namespace
