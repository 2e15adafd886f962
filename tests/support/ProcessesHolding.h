#pragma once

// The command lines of every process of this machine that hold a text: a secret must never be among them.
// The running processes whose environment holds an entry: what a run started and left behind.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> ProcessesHolding(const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream file(entry.path() / "cmdline", std::ios::binary);
        std::stringstream commandLine;
        commandLine << file.rdbuf();
        if (commandLine.str().find(text) != std::string::npos)
            found.push_back(name + ": " + commandLine.str());
    }
    return found;
}

// The state letter and the process group of a process, read from its /proc folder; false when it is gone.
inline bool ReadProcessState(const std::filesystem::path& process, std::string& status, pid_t& processGroup)
{
    std::ifstream stat(process / "stat");
    std::string line;
    std::getline(stat, line);
    const size_t state = line.rfind(") ");
    if (state == std::string::npos)
        return false;
    // After the name: the state, the parent and the process group.
    std::istringstream fields(line.substr(state + 2));
    pid_t parent = 0;
    fields >> status >> parent >> processGroup;
    return true;
}

// The command lines ("<pid>: <command line>") of the running processes that matches accepts, given the process's
// /proc folder and its process group; a process that has ended and waits to be reaped does not count.
inline std::vector<std::string>
RunningProcesses(const std::function<bool(const std::filesystem::path&, pid_t processGroup)>& matches)
{
    std::vector<std::string> found;
    for (const auto& process : std::filesystem::directory_iterator("/proc"))
    {
        const std::string name = process.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string status;
        pid_t processGroup = 0;
        if (!ReadProcessState(process.path(), status, processGroup) || status == "Z"
            || !matches(process.path(), processGroup))
            continue;
        std::ifstream file(process.path() / "cmdline", std::ios::binary);
        std::stringstream commandLine;
        commandLine << file.rdbuf();
        found.push_back(name + ": " + commandLine.str());
    }
    return found;
}

// The command lines of the running processes whose environment holds the entry ("NAME=value").
inline std::vector<std::string> ProcessesWithEnvironment(const std::string& entry)
{
    return RunningProcesses([&entry](const std::filesystem::path& process, pid_t) {
        std::ifstream environment(process / "environ", std::ios::binary);
        for (std::string variable; std::getline(environment, variable, '\0');)
        {
            if (variable == entry)
                return true;
        }
        return false;
    });
}

// Kills what ProcessesWithEnvironment finds, so that a failed test leaves nothing running.
inline void KillProcessesWithEnvironment(const std::string& entry)
{
    for (const std::string& process : ProcessesWithEnvironment(entry))
        ::kill(std::stoi(process), SIGKILL);
}

// The process group of a running process; 0 when it is gone.
inline pid_t ProcessGroupOf(pid_t process)
{
    std::string status;
    pid_t processGroup = 0;
    return ReadProcessState("/proc/" + std::to_string(process), status, processGroup) ? processGroup : 0;
}

// The command lines of the running processes of a process group (a host script's, led by the script).
inline std::vector<std::string> ProcessesOfGroup(pid_t group)
{
    return RunningProcesses(
        [group](const std::filesystem::path&, pid_t processGroup) { return processGroup == group; });
}
