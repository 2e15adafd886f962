#pragma once

// The command lines of every process of this machine that hold a text: a secret must never be among them.
#include <filesystem>
#include <fstream>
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
