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
    bool succeeded = false;
    // The run status a failure leaves: -2, or -3 when the utility ended with a code above 1.
    int32_t failureStatus = -2;
    // A load that succeeded with less than complete results: the run ends with a warning.
    bool warning = false;
    int32_t rowsLoaded = 0;
    // The utility reported how many rows it loaded.
    bool rowsReported = false;
};

// Logs the formatted text through the services.
void LogLoadMessage(const NativeLoadServices& services, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The run status for a command result other than 0: a code above 1, or no start at all, is the utility's
// failure (-3); exit code 1 is a plain failure (-2).
int32_t FailureStatusOf(int commandResult);

// Logs that the utility reported no row count; the count stays as it was, never guessed.
void LogNoRowCount(const NativeLoadServices& services);

// Judges the utility's command result once its log is read into outcome: a result other than 0 logs
// failureText with commandText at level 9 and fails with FailureStatusOf(result); otherwise the load
// succeeded (with the row count the utility reported, or a note that it reported none).
NativeLoadOutcome JudgeLoadResult(const NativeLoadServices& services, NativeLoadOutcome outcome, int result,
                                  const char* failureText, const CString& commandText);
