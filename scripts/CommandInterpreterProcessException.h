#pragma once

#include "platform/CString.h"

#include <cstdint>

namespace Quorvelant
{
// Raised while creating a child of the command interpreter; deliberately no standard exception.
class CommandInterpreterProcessException
{
public:
    CommandInterpreterProcessException(const CString& message, const CString& commandLine, int32_t errorCode)
        : message(message), commandLine(commandLine), errorCode(errorCode)
    {
    }

    const CString& GetMessage() const { return message; }
    const CString& GetCommandLine() const { return commandLine; }
    int32_t GetErrorCode() const { return errorCode; }

private:
    CString message;
    CString commandLine;
    int32_t errorCode;
};
} // namespace Quorvelant
