/*
 * Shared steps of the native loads: formatted logging through the engine's log callback, taking a
 * row-count text from a utility's output, and judging the command result. TakeRowCount is called
 * for each count line while the log is read. JudgeLoadResult is then called once with the outcome
 * that this builds.
 */
#include "loader/NativeLoad.h"

#include "loader/RowCount.h"

#include <cstdarg>

void LogLoadMessage(const NativeLoadServices& services, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CString text;
    text.FormatV(format, arguments);
    va_end(arguments);
    services.log(text.GetString(), level);
}

// Each call overwrites all four fields, so the last count line wins. A text that ParseRowCount
// rejects leaves rowsLoaded at 0 and keeps the trimmed text.
void TakeRowCount(NativeLoadOutcome& outcome, const CString& text)
{
    const std::optional<int64_t> count = ParseRowCount(text);
    outcome.rowsReported = count.has_value();
    outcome.countRefused = !count;
    outcome.rowsLoaded = count.value_or(0);
    outcome.refusedCount = count ? CString() : CString(text).Trim();
}

NativeLoadOutcome JudgeLoadResult(const NativeLoadServices& services, NativeLoadOutcome outcome, int result,
                                  const char* failureText, const CString& commandText)
{
    if (result != 0)
    {
        // The outcome comes back as it was passed in, so succeeded is not set here.
        LogLoadMessage(services, 9, "%s%s", failureText, commandText.GetString());
        return outcome;
    }
    // An exit code of 0 alone is no proof that rows arrived.
    if (outcome.countRefused)
    {
        // This is tested before rowsReported because a refused count also leaves rowsReported
        // false, and only this branch can name the text.
        outcome.warningText.Format("The load utility reported the row count \"%s\", which is not a number of rows.",
                                   outcome.refusedCount.GetString());
        outcome.warning = true;
        services.log(outcome.warningText.GetString(), 3);
    }
    else if (!outcome.rowsReported)
    {
        outcome.warningText = "The load utility reported no row count.";
        outcome.warning = true;
        services.log(outcome.warningText.GetString(), 3);
    }
    // Both warning cases still end here as a success.
    services.log("Data Load completed with success", 3);
    outcome.succeeded = true;
    return outcome;
}
