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

int32_t FailureStatusOf(int commandResult)
{
    return commandResult == 1 ? -2 : -3;
}

void LogNoRowCount(const NativeLoadServices& services)
{
    services.log("The load utility reported no row count.", 3);
}
