#pragma once

#include <cstdint>
#include <string>

// What a run of a child command yields.
struct CommandResult
{
    // 1 success, -1 warning (exit code 1), -3 failure of a load utility.
    int status = -3;
    // The child's exit code once it could be read.
    uint32_t exitCode = 0;
    // What went wrong; empty when status is 1.
    std::wstring message;
};
