#pragma once

#include "platform/CString.h"

#include <cstdint>
#include <sys/types.h>

namespace Quorvelant
{
// The outcome of a wait on a child.
enum class ProcessWaitResult
{
    TimedOut = 0,
    Exited = 1,
    Failed = 2,
    OtherSignalled = 3,
};

// The wait time that waits without a limit.
inline constexpr uint32_t WaitWithoutLimit = 0xFFFFFFFFu;

// A started child of the command interpreter. Always owned through a shared owner of the concrete type.
class ICommandInterpreterProcess
{
public:
    virtual const CString& GetCommandLine() const = 0;
    // The child's process id.
    virtual const pid_t& GetProcessHandle() const = 0;
    // The second handle is a descriptor that becomes readable when its event is signalled.
    virtual ProcessWaitResult WaitForExitOrEvent(uint32_t milliseconds, int otherHandle, int32_t* error = nullptr) = 0;
    virtual ProcessWaitResult WaitForExit(uint32_t milliseconds, int32_t* error = nullptr) = 0;
    virtual bool Terminate(uint32_t exitCode) = 0;
    virtual bool HasExited() = 0;
    virtual bool GetExitCode(uint32_t* exitCode) = 0;

protected:
    ~ICommandInterpreterProcess() = default;
};
} // namespace Quorvelant
