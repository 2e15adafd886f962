/*
 * Starts a command-interpreter child, or takes one already started, and waits for it without a
 * limit. The outcome becomes a CommandResult with status, exit code and message. Guarded runs the
 * step in a try block, so a process exception or runtime error becomes an "Unhandled exception"
 * message instead of propagating. Finish converts the UTF-8 message to wide text only when one was
 * set.
 */
#include "scripts/RunCommandInterpreter.h"

#include "platform/TextConversion.h"

#include <stdexcept>
#include <system_error>

using Quorvelant::CommandInterpreterProcess;
using Quorvelant::CommandInterpreterProcessException;
using Quorvelant::ProcessWaitResult;

namespace
{
CString SystemErrorText(int32_t error)
{
    return CString(std::generic_category().message(error));
}

CommandResult Collect(const std::shared_ptr<CommandInterpreterProcess>& process, CString& message)
{
    CommandResult result;
    switch (process->WaitForExit(Quorvelant::WaitWithoutLimit))
    {
    case ProcessWaitResult::TimedOut:
        // Should the unlimited wait still report a timeout, the child is terminated with code 0
        // before the message is set.
        process->Terminate(0);
        message.Format("The command \"%s\" has not exited", process->GetCommandLine().GetString());
        break;
    case ProcessWaitResult::Exited:
        if (process->GetExitCode(&result.exitCode))
        {
            // Exit code 0 gives status 1 and code 1 gives -1. Any other code keeps the default
            // status, and every non-zero code gets a message.
            if (result.exitCode == 0)
            {
                result.status = 1;
            }
            else if (result.exitCode == 1)
            {
                result.status = -1;
            }
            if (result.status != 1)
            {
                message.Format("The command exited with return value %d", static_cast<int32_t>(result.exitCode));
            }
        }
        else
        {
            message.Format("Failed to execute \"%s\"", process->GetCommandLine().GetString());
        }
        break;
    // Failed and OtherSignalled both end here.
    default: message.Format("The command \"%s\" run state is unknown", process->GetCommandLine().GetString()); break;
    }
    return result;
}

CommandResult Finish(CommandResult result, const CString& message)
{
    if (!message.IsEmpty())
    {
        result.message = Quorvelant::Platform::Utf8ToWide(message.str());
    }
    return result;
}

// Runs the step under the runner's handlers; a failure becomes the message of the result.
template <typename Step>
CommandResult Guarded(Step step)
{
    CommandResult result;
    CString message;
    CString error;
    try
    {
        result = step(message);
    }
    catch (const CommandInterpreterProcessException& failure)
    {
        // The process failure's own text is followed by the system text of its error code.
        error = failure.GetMessage() + " " + SystemErrorText(failure.GetErrorCode());
    }
    catch (const std::runtime_error& failure)
    {
        error = failure.what();
    }
    if (!error.IsEmpty())
    {
        // An error replaces any message the step had already set.
        message.Format("Unhandled exception. Error message: %s", error.GetString());
    }
    return Finish(result, message);
}
} // namespace

CommandResult RunCommandInterpreter(const std::string& command, int keptDescriptor)
{
    return Guarded([&](CString& message) {
        const std::shared_ptr<CommandInterpreterProcess> process =
            CommandInterpreterProcess::Create(command, keptDescriptor);
        return Collect(process, message);
    });
}

CommandResult CollectCommandResult(std::shared_ptr<CommandInterpreterProcess> process)
{
    // The shared owner is taken by value, keeping the child object alive through the wait.
    return Guarded([&](CString& message) { return Collect(process, message); });
}
