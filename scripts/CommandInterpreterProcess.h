#pragma once

#include "platform/CString.h"
#include "platform/ChildProcess.h"
#include "scripts/CommandInterpreterProcessException.h"
#include "scripts/ICommandInterpreterProcess.h"

#include <memory>
#include <optional>

namespace Quorvelant
{
// One command line run as "<interpreter> /C <command>": the interpreter is the program that the variable
// ComSpec names, or "/bin/sh" with "-c" when ComSpec is unset or empty. The command reaches the interpreter
// as one argument, exactly as given (trimmed). The child inherits this process's environment as it is at
// the start and no descriptor but the standard streams and the one it is given to keep, and it dies with
// this process. A child still running when the last owner goes is killed and reaped: nothing of a run may
// outlive it.
class CommandInterpreterProcess final : public ICommandInterpreterProcess
{
public:
    // Throws CommandInterpreterProcessException for an empty command ("Invalid command line") and for a
    // child that cannot be started ("Unable to create the new process"). keptDescriptor: see
    // ChildProcessOptions.
    static std::shared_ptr<CommandInterpreterProcess> Create(const CString& command, int keptDescriptor = -1);

    const CString& GetCommandLine() const override { return command; }
    const pid_t& GetProcessHandle() const override { return pid; }
    ProcessWaitResult WaitForExitOrEvent(uint32_t milliseconds, int otherHandle, int32_t* error = nullptr) override;
    ProcessWaitResult WaitForExit(uint32_t milliseconds, int32_t* error = nullptr) override;
    // The child is killed; the exit code cannot be chosen here and is reported as the signal's.
    bool Terminate(uint32_t exitCode) override;
    bool HasExited() override;
    bool GetExitCode(uint32_t* exitCode) override;

    // The interpreter and its switch for the current environment.
    static CString Interpreter();
    static CString InterpreterSwitch();

private:
    explicit CommandInterpreterProcess(const CString& command) : command(command) {}
    void Start(int keptDescriptor);
    ProcessWaitResult Wait(uint32_t milliseconds, int otherHandle, int32_t* error);

    CString command;
    pid_t pid = 0;
    std::optional<Platform::ChildProcess> child;
};
} // namespace Quorvelant
