#pragma once

// Runs the built yvd as a scheduler would: arguments given, standard input from /dev/null, standard output
// and error read back, the environment of the test inherited (the test servers' data sources).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/ConditionWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

struct YvdOutput
{
    pid_t pid = 0;
    bool exited = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline constexpr const char* YvdProgram = YVD_BINARY_DIR "/bin/yvd";

// Starts the built yvd (or a copy of it at program) with the argument vector (argv[0] the path it is started
// by) and the environment ("NAME=value" entries), standard input from /dev/null and standard output and error
// into files of the folder; 0 when it cannot start.
inline pid_t StartYvd(std::vector<std::string> argv, std::vector<std::string> environment,
                      const std::filesystem::path& folder, const std::string& program = YvdProgram)
{
    std::filesystem::create_directories(folder);
    const std::filesystem::path outPath = folder / "yvd.stdout";
    const std::filesystem::path errPath = folder / "yvd.stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argPointers = pointers(argv);
    std::vector<char*> envPointers = pointers(environment);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
    {
        ADD_FAILURE() << "cannot start " << program;
        return 0;
    }
    return pid;
}

// Waits for the yvd that StartYvd started and reads its output back; a run that waits for a person would
// hang a scheduler, so it is killed after the time limit.
inline YvdOutput FinishYvd(pid_t pid, const std::filesystem::path& folder, std::chrono::seconds limit)
{
    YvdOutput output;
    if (pid <= 0)
        return output;
    output.pid = pid;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "yvd did not end within " << limit.count() << " seconds";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    output.exited = WIFEXITED(status);
    output.exitCode = output.exited ? WEXITSTATUS(status) : -1;
    output.out = ReadWholeFile(folder / "yvd.stdout");
    output.err = ReadWholeFile(folder / "yvd.stderr");
    return output;
}

// StartYvd, then FinishYvd.
inline YvdOutput SpawnYvd(std::vector<std::string> argv, std::vector<std::string> environment,
                          const std::filesystem::path& folder, std::chrono::seconds limit,
                          const std::string& program = YvdProgram)
{
    return FinishYvd(StartYvd(std::move(argv), std::move(environment), folder, program), folder, limit);
}

// This process's environment as "NAME=value" entries (the test servers' data sources), with the extra
// entries after it.
inline std::vector<std::string> TestEnvironment(const std::vector<std::string>& extra = {})
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.insert(environment.end(), extra.begin(), extra.end());
    return environment;
}

// The argument vector of a run: the program's path, then the arguments.
inline std::vector<std::string> YvdArgv(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {YvdProgram};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

// arguments without the program path; the test's environment is inherited (the test servers' data sources);
// folder receives the captured output.
inline YvdOutput RunYvd(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    return SpawnYvd(YvdArgv(arguments), TestEnvironment(), folder, ConditionWaitLimit());
}

// The named options of one run against a repository data source, 64-bit.
inline std::vector<std::string> RunArguments(const std::string& dataSource, const std::string& objectName,
                                             const std::string& action, int sequence = 1, int eventLevel = 9)
{
    return {"--meta-dsn",       dataSource,
            "--meta-dsn-arch",  "64",
            "--meta-user-name", "postgres",
            "--meta-password",  "Pw-s3cret",
            "--meta-schema",    "yvdmeta.",
            "--obj-type",       "8",
            "--obj-key",        "0",
            "--obj-name",       objectName,
            "--action",         action,
            "--sequence",       std::to_string(sequence),
            "--event-level",    std::to_string(eventLevel)};
}

// A folder of the running test below the test servers' folder (or /tmp), named with the prefix. What an
// earlier run of the same test left there (ctest --repeat) goes the first time this process names it.
inline std::filesystem::path TestOutputFolder(const std::string& prefix)
{
    const char* base = std::getenv("YVD_TEST_DIR");
    const std::filesystem::path folder = std::filesystem::path(base ? base : "/tmp")
                                         / (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    static std::set<std::filesystem::path> named;
    if (named.insert(folder).second)
        std::filesystem::remove_all(folder);
    return folder;
}

inline void RequireTestServers()
{
    if (std::getenv("YVD_TEST_PGPORT") == nullptr)
        FAIL() << "YVD_TEST_PGPORT is not set: start the test servers with tools/test-env.sh (tools/run-tests.sh does)";
}
