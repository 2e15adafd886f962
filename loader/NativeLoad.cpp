#include "loader/NativeLoad.h"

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

void LogNoRowCount(const NativeLoadServices& services)
{
    services.log("The load utility reported no row count.", 3);
}

NativeLoadOutcome JudgeLoadResult(const NativeLoadServices& services, NativeLoadOutcome outcome, int result,
                                  const char* failureText, const CString& commandText)
{
    if (result != 0)
    {
        LogLoadMessage(services, 9, "%s%s", failureText, commandText.GetString());
        return outcome;
    }
    if (!outcome.rowsReported)
    {
        LogNoRowCount(services);
    }
    services.log("Data Load completed with success", 3);
    outcome.succeeded = true;
    return outcome;
}
