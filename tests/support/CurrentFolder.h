#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

// Enters a folder for its scope: the folder before is the current one again whatever happens, so that the tests
// that run after it in the process find the current folder as they would alone.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::filesystem::path& folder) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder()
    {
        std::error_code failed;
        std::filesystem::current_path(previous, failed);
        EXPECT_FALSE(failed) << "the current folder could not be put back to " << previous;
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous;
};
