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
        : message_(message), commandLine_(commandLine), errorCode_(errorCode)
    {
    }

    const CString& GetMessage() const { return message_; }
    const CString& GetCommandLine() const { return commandLine_; }
    int32_t GetErrorCode() const { return errorCode_; }

private:
    CString message_;
    CString commandLine_;
    int32_t errorCode_;
};
} // namespace Quorvelant
