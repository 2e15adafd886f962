#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <functional>

// What every native load gets from the engine: its command runner and its run log.
struct NativeLoadServices
{
    // Runs a command line through the command interpreter: 0 or 1 (the exit code), -3 otherwise.
    std::function<int(const char* command)> runCommand;
    std::function<void(const char* message, int level)> log;
};

// The outcome of a native load that the engine turns into its run status.
struct NativeLoadOutcome
{
    // A load that did not succeed ends the run through the failure step (-2), whatever the utility's code.
    bool succeeded = false;
    // A load that succeeded with less than complete results: the run ends with a warning.
    bool warning = false;
    int32_t rowsLoaded = 0;
    // The utility reported how many rows it loaded.
    bool rowsReported = false;
};

// Logs the formatted text through the services.
void LogLoadMessage(const NativeLoadServices& services, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Logs that the utility reported no row count; the count stays as it was, never guessed.
void LogNoRowCount(const NativeLoadServices& services);

// Judges the utility's command result once its log is read into outcome: a result other than 0 logs
// failureText with commandText at level 9 and fails; otherwise the load succeeded (with the row count the
// utility reported, or a note that it reported none).
NativeLoadOutcome JudgeLoadResult(const NativeLoadServices& services, NativeLoadOutcome outcome, int result,
                                  const char* failureText, const CString& commandText);
