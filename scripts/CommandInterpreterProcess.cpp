/*
 * Runs a trimmed command line through the interpreter chosen from ComSpec in a child process and
 * waits for it. Create rejects a blank command, constructs the object and calls Start, which fills
 * child and pid. Every other method assumes child holds a value. Waits poll a pidfd of the child,
 * optionally alongside one other descriptor, and reap the child with child->Wait once it is seen
 * to end.
 */
#include "scripts/CommandInterpreterProcess.h"

#include "platform/Environment.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Quorvelant
{
namespace
{
// The platform's code for an empty text.
constexpr int32_t ErrorEmpty = 4306;

CString Trimmed(const CString& text)
{
    CString copy(text);
    copy.Trim();
    return copy;
}
} // namespace

CString CommandInterpreterProcess::Interpreter()
{
    const std::optional<std::string> comSpec = Platform::GetEnv("ComSpec");
    // Interpreter and InterpreterSwitch each read ComSpec again, so a change to the environment
    // between the two calls could mix them.
    return comSpec && !comSpec->empty() ? CString(*comSpec) : CString("/bin/sh");
}

CString CommandInterpreterProcess::InterpreterSwitch()
{
    const std::optional<std::string> comSpec = Platform::GetEnv("ComSpec");
    return comSpec && !comSpec->empty() ? CString("/C") : CString("-c");
}

std::shared_ptr<CommandInterpreterProcess> CommandInterpreterProcess::Create(const CString& command, int keptDescriptor)
{
    // Trimming first makes a command of blanks count as empty.
    const CString trimmed = Trimmed(command);
    if (trimmed.IsEmpty())
    {
        throw CommandInterpreterProcessException("Invalid command line", trimmed, ErrorEmpty);
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<CommandInterpreterProcess> process(new CommandInterpreterProcess(trimmed));
    process->Start(keptDescriptor);
    return process;
}

void CommandInterpreterProcess::Start(int keptDescriptor)
{
    const CString interpreter = Interpreter();
    const CString interpreterSwitch = InterpreterSwitch();
    Platform::ChildProcessOptions options;
    options.arguments = {interpreter.str(), interpreterSwitch.str(), command.str()};
    options.keptDescriptor = keptDescriptor;
    try
    {
        child.emplace(Platform::ChildProcess::Start(options));
    }
    catch (const std::system_error& error)
    {
        CString line;
        // The failure report shows the whole line, e.g. "/bin/sh" -c "ls", with the system error's
        // code.
        line.Format("\"%s\" %s \"%s\"", interpreter.GetString(), interpreterSwitch.GetString(), command.GetString());
        throw CommandInterpreterProcessException("Unable to create the new process", line, error.code().value());
    }
    pid = child->Pid();
}

bool CommandInterpreterProcess::HasExited()
{
    try
    {
        // A failing TryWait is reported as still running.
        return child->TryWait().has_value();
    }
    catch (const std::system_error&)
    {
        return false;
    }
}

bool CommandInterpreterProcess::GetExitCode(uint32_t* exitCode)
{
    if (!HasExited())
    {
        return false;
    }
    *exitCode = static_cast<uint32_t>(*child->TryWait());
    return true;
}

bool CommandInterpreterProcess::Terminate(uint32_t /*exitCode*/)
{
    if (HasExited())
    {
        return true;
    }
    // Returns true without waiting for the child to end after Kill.
    child->Kill();
    return true;
}

ProcessWaitResult CommandInterpreterProcess::WaitForExit(uint32_t milliseconds, int32_t* error)
{
    return Wait(milliseconds, -1, error);
}

ProcessWaitResult CommandInterpreterProcess::WaitForExitOrEvent(uint32_t milliseconds, int otherHandle, int32_t* error)
{
    return Wait(milliseconds, otherHandle, error);
}

ProcessWaitResult CommandInterpreterProcess::Wait(uint32_t milliseconds, int otherHandle, int32_t* error)
{
    try
    {
        // With no limit and nothing else to watch, this blocks in child->Wait alone.
        if (milliseconds == WaitWithoutLimit && otherHandle < 0)
        {
            child->Wait();
            return ProcessWaitResult::Exited;
        }
        // A process handle to poll beside the other one; it stays valid until the child is reaped here.
        const int processHandle = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        // Opening fails when the process is already gone. If HasExited then confirms it, the wait
        // goes on and ends as Exited below.
        if (processHandle < 0 && !HasExited())
        {
            throw std::system_error(errno, std::generic_category(), "pidfd_open");
        }
        pollfd handles[2] = {{processHandle, POLLIN, 0}, {otherHandle, POLLIN, 0}};
        int ready;
        do
            ready = ::poll(
                handles, otherHandle < 0 ? 1 : 2,
                milliseconds == WaitWithoutLimit ? -1 : static_cast<int>(std::min<uint32_t>(milliseconds, 0x7FFFFFFF)));
        while (ready < 0 && errno == EINTR);
        // errno is saved before close, which may change it.
        const int pollError = errno;
        if (processHandle >= 0)
        {
            ::close(processHandle);
        }
        if (ready < 0)
        {
            throw std::system_error(pollError, std::generic_category(), "poll");
        }
        // A readable or hung-up pidfd means the child ended; it is checked before the other
        // handle, so when both are ready the result is Exited.
        if (processHandle < 0 || (handles[0].revents & (POLLIN | POLLHUP)) != 0)
        {
            child->Wait();
            return ProcessWaitResult::Exited;
        }
        if (otherHandle >= 0 && handles[1].revents != 0)
        {
            return ProcessWaitResult::OtherSignalled;
        }
        return ProcessWaitResult::TimedOut;
    }
    catch (const std::system_error& failure)
    {
        // error is optional; without it only Failed tells of the problem.
        if (error)
        {
            *error = failure.code().value();
        }
        return ProcessWaitResult::Failed;
    }
}
} // namespace Quorvelant
