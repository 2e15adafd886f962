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
    // Why the load is a warning, for the run's message.
    CString warningText;
    int64_t rowsLoaded = 0;
    // The utility reported how many rows it loaded.
    bool rowsReported = false;
    // The utility's last count line held a text that is no count (kept for the message).
    bool countRefused = false;
    CString refusedCount;
};

// Logs the formatted text through the services.
void LogLoadMessage(const NativeLoadServices& services, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Takes the text that stands for the row count on a line of the utility's output: the last such line
// counts, and a text that is no count is refused, never read as some other number.
void TakeRowCount(NativeLoadOutcome& outcome, const CString& text);

// Judges the utility's command result once its log is read into outcome: a result other than 0 logs
// failureText with commandText at level 9 and fails; otherwise the load succeeded, with the row count the
// utility reported, or as a warning when it reported none or one that is no count.
NativeLoadOutcome JudgeLoadResult(const NativeLoadServices& services, NativeLoadOutcome outcome, int result,
                                  const char* failureText, const CString& commandText);
