// Black-box runs of the built yvd as a child process, the way a scheduler starts it: no terminal on
// standard input, the result read from standard output.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
struct RunResult
{
    bool exited = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class YvdRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("yvd-run-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void TearDown() override { fs::remove_all(folder_); }

    // Runs the program with standard input from /dev/null; arguments[0] is the path it is started by.
    RunResult Run(std::vector<std::string> arguments)
    {
        if (arguments.empty())
            arguments.push_back(kYvd);
        const fs::path outPath = folder_ / "stdout";
        const fs::path errPath = folder_ / "stderr";

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

        // The run's settings folder stays inside the test's folder.
        std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (folder_ / "config").string(), "LANG=C"};
        for (char** entry = environ; *entry; ++entry)
        {
            const std::string text = *entry;
            if (text.rfind("XDG_CONFIG_HOME=", 0) != 0 && text.rfind("LANG=", 0) != 0 && text.rfind("LC_", 0) != 0)
                environment.push_back(text);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, kYvd, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0) << "cannot start " << kYvd;
        RunResult result;
        if (spawned != 0)
            return result;

        // A run that waits for a person would hang a scheduler: give up after a minute.
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(pid, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "yvd did not end within a minute";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        result.exited = WIFEXITED(status);
        result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(outPath);
        result.err = ReadFile(errPath);
        return result;
    }

    static constexpr const char* kYvd = YVD_BINARY_DIR "/bin/yvd";
    fs::path folder_;
};
} // namespace

TEST_F(YvdRunTest, AnUnknownActionIsAFailureWithThePasswordMasked)
{
    // Started through a path with a blank, as a scheduler may: the program path stays one token.
    const fs::path spaced = folder_ / "my tools";
    fs::create_directories(spaced);
    fs::create_symlink(kYvd, spaced / "yvd");

    const RunResult run =
        Run({(spaced / "yvd").string(), "--meta-dsn", "RepoDsn", "--meta-dsn-arch", "64", "--meta-user-name", "dss",
             "--meta-password", "Pw-s3cret", "--meta-database", "wh", "--meta-schema", "dbo.", "--obj-type", "4",
             "--obj-key", "17", "--obj-name", "load_customer", "--action", "unload", "--sequence", "42",
             "--event-level", "3", "--job-no", "7", "--task-no", "8"});
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nAction parameter must be Load, Extract, Process, ScriptExec or Export. "
                                    "Command was "));
    EXPECT_THAT(run.out, HasSubstr("--obj-name load_customer --action unload"));
    EXPECT_THAT(run.out, HasSubstr("Action parameter was unload, object was load_customer "));
    EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
    EXPECT_THAT(run.err, Not(HasSubstr("s3cret")));
    EXPECT_EQ(run.err, "");
}

TEST_F(YvdRunTest, APositionalLineWithANegativeKeyParses)
{
    const RunResult run = Run({kYvd, "RepoDsn", "dss", "Pw-s3cret", "dbo.", "4", "-1", "load_customer", "unload",
                               "42", "9"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nAction parameter must be"));
    EXPECT_THAT(run.out, HasSubstr("Action parameter was unload, object was load_customer "));
    EXPECT_THAT(run.out, Not(HasSubstr("Caught an unhandled exception")));
    EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
    EXPECT_EQ(run.err, "");
}

TEST_F(YvdRunTest, WithoutATerminalALineThatDoesNotParseEndsWithoutAResult)
{
    const std::vector<std::vector<std::string>> lines = {
        {kYvd},
        {kYvd, "   "},
        {kYvd, "--help"},
        {kYvd, "RepoDsn", "dss", "Pw-s3cret", "dbo.", "four", "1", "load_customer", "Load", "42", "9"},
    };
    for (const auto& line : lines)
    {
        SCOPED_TRACE(line.size() > 1 ? line[1] : "(no arguments)");
        const RunResult run = Run(line);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr("interactive options dialog"));
        EXPECT_THAT(run.err, Not(HasSubstr("s3cret")));
    }
}
