#pragma once

// Runs the built yvd as a scheduler would: arguments given, standard input from /dev/null, standard output
// and error read back, the environment of the test inherited (the test servers' data sources).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

struct YvdOutput
{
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

// arguments without the program path; folder receives the captured output.
inline YvdOutput RunYvd(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    static constexpr const char* program = YVD_BINARY_DIR "/bin/yvd";
    std::filesystem::create_directories(folder);
    const std::filesystem::path outPath = folder / "yvd.stdout";
    const std::filesystem::path errPath = folder / "yvd.stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argPointers;
    for (std::string& argument : argv)
        argPointers.push_back(argument.data());
    argPointers.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argPointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    YvdOutput output;
    if (spawned != 0)
    {
        ADD_FAILURE() << "cannot start " << program;
        return output;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (::waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "yvd did not end within two minutes";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    output.out = ReadWholeFile(outPath);
    output.err = ReadWholeFile(errPath);
    return output;
}

// The named options of one run against a repository data source, 64-bit.
inline std::vector<std::string> RunArguments(const std::string& dataSource, const std::string& objectName,
                                             const std::string& action, int sequence = 1, int eventLevel = 9)
{
    return {"--meta-dsn", dataSource, "--meta-dsn-arch", "64", "--meta-user-name", "postgres", "--meta-password",
            "Pw-s3cret", "--meta-schema", "yvdmeta.", "--obj-type", "8", "--obj-key", "0", "--obj-name", objectName,
            "--action", action, "--sequence", std::to_string(sequence), "--event-level", std::to_string(eventLevel)};
}

inline void RequireTestServers()
{
    if (std::getenv("YVD_TEST_PGPORT") == nullptr)
        FAIL() << "YVD_TEST_PGPORT is not set: start the test servers with tools/test-env.sh (tools/run-tests.sh does)";
}
