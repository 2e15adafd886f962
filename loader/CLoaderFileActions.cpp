// The file actions of an export on this machine.
#include "loader/CLoader.h"

#include "loader/FileActionCommand.h"
#include "platform/ChildEnvironment.h"
#include "platform/ChildProcess.h"

#include <sstream>
#include <system_error>

// Runs at most the first three actions, in order, each through /bin/sh -c with a command built
// from the action and the run's sequence. Empty slots are skipped. The first action that cannot be
// started or that exits non-zero stops the rest and returns false. Every action that ran adds one
// completion line to messages, with the password masked.
bool CLoader::RunFileAction(const std::vector<CString>& actions, const CString& host, const CString& user,
                            const CString& password, std::vector<CString>& messages)
{
    for (size_t position = 0; position < 3 && position < actions.size(); ++position)
    {
        const CString& action = actions[position];
        if (action.IsEmpty())
        {
            continue;
        }
        Quorvelant::Platform::ChildProcessOptions options;
        options.arguments = {"/bin/sh", "-c", FileActionCommand::Build(action, sequence).str()};
        Quorvelant::Platform::ChildEnvironment environment;
        // Inherited variables with this prefix are dropped before the host, user and password
        // entries are added, so the action sees only this run's values.
        environment.RemoveStartingWith("YVD_ACTION_");
        for (std::string& entry : FileActionCommand::Environment(host, user, password))
        {
            environment.Add(std::move(entry));
        }
        options.environment = environment.Entries();
        // The action's output goes to the run log, not into the result protocol on standard output.
        options.pipeStdout = options.pipeStderr = true;
        int result = -1;
        std::string output;
        try
        {
            Quorvelant::Platform::ChildProcess child = Quorvelant::Platform::ChildProcess::Start(options);
            char buffer[65536];
            bool fromStderr = false;
            // A negative count ends the loop once the child's output is exhausted. Standard output
            // and standard error go into one text, in the order they arrive.
            for (long count; (count = child.ReadOutput(buffer, sizeof buffer, 1000, fromStderr)) >= 0;)
            {
                output.append(buffer, static_cast<size_t>(count));
            }
            result = child.Wait();
        }
        catch (const std::system_error& error)
        {
            CString line;
            line.Format("Unexpected failure when issuing the 'system' command. Errno %d", error.code().value());
            messages.push_back(line);
            return false;
        }
        // The password is masked before any output line reaches the log at level 3.
        std::istringstream lines(FileActionCommand::MaskPassword(output, password).str());
        for (std::string line; std::getline(lines, line);)
        {
            LogMessage(line.c_str(), 3);
        }
        CString line;
        line.Format("The file action: \"%s\" completed and returned the value %d",
                    FileActionCommand::MaskPassword(action, password).GetString(), result);
        messages.push_back(line);
        if (result != 0)
        {
            return false;
        }
    }
    return true;
}
