/*
 * Runs one job of the loader and reports it on standard output as the result protocol: a status
 * line (1 for success, otherwise the failure status), a message, then the run log. Run resets the
 * state, takes its options from the command line or, failing that, from the options dialog, checks
 * the action, processes the object and writes the result. All log state sits behind logLock, and
 * resultWritten lets WriteResult and ReportStop write at most one result per run. Passwords are
 * wiped when state is reset and after every completed run.
 */
#include "loader/CLoader.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "OdbcClientLib/QvOdbcShmBackEnd.h"
#include "commandline/CommandLineArguments.h"
#include "loader/CommandLineMask.h"
#include "loader/EmptyViewBase.h"
#include "loader/IChildView.h"
#include "loader/TargetOperations.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/ProcessEnvironment.h"
#include "rdbms/ArchitectureText.h"

#include <cstring>
#include <exception>

namespace
{
int FormatMessageTextV(MessageText& buffer, const char* format, va_list args)
{
    // vsnprintf cuts the text at Capacity. The buffer's own length is returned, not the length the
    // text would have needed, and an encoding error empties the buffer and gives -1.
    if (vsnprintf(buffer.data(), MessageText::Capacity, format, args) < 0)
    {
        buffer.Clear();
        return -1;
    }
    return static_cast<int>(buffer.Length());
}

// Gives the part of a record that is a Record a fresh one; Record() sets every byte of its texts to zero.
template <typename Record>
void Renew(Record& part)
{
    part = Record();
}
} // namespace

int FormatMessageText(MessageText& buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = FormatMessageTextV(buffer, format, args);
    va_end(args);
    return written;
}

void CLoader::WipeSecrets()
{
    // Emptying a field clears only its first byte: the rest of a password would stay readable.
    const auto wipe = [](auto& field) { Quorvelant::WipeMemory(field.data(), sizeof field); };
    wipe(sourceStep.sourcePassword);
    wipe(hostStep.hostPassword);
    wipe(targetStep.targetPassword);
}

// The empty frame view and the do-nothing onRunFinished let Run call both unconditionally before
// anything else has been set.
CLoader::CLoader(IChildView& view, const CString& captionText, const CString& workFolder, const CString& productName,
                 void*& environmentSlot)
    : view(view), defaultFrameView(std::make_unique<Quorvelant::TargetAccess::EmptyViewBase>()),
      frameView(defaultFrameView.get()), productName(productName), workFolder(workFolder), captionText(captionText),
      columnList(CreateColumnList()), environmentSlot(environmentSlot), onRunFinished([] {})
{
    Reset();
}

void CLoader::SetMainFrameView(Quorvelant::TargetAccess::IView& mainFrameView)
{
    frameView = &mainFrameView;
}

// The connections and files close themselves; the environment slot must not outlive the environment.
CLoader::~CLoader()
{
    DisconnectMetadata();
}

void CLoader::Reset()
{
    {
        std::lock_guard<std::mutex> lock(logLock);
        // The explicit template argument makes the assignment replace only the EngineRunState part
        // of this object. It is done under logLock, which every logging method also takes.
        Renew<EngineRunState>(*this);
    }
    Renew<SourceRunState>(sourceStep);
    Renew<TargetRunState>(targetStep);
    Renew<UnixHostRunState>(hostStep);
    Renew<WorkFilesRunState>(workFiles);
    Renew<ExtractStep>(extractStep);
    WipeSecrets();
    // 32-bit is the architecture when the options do not name one.
    metaDsnArchitecture = Quorvelant::Architecture32;
    scriptEnvironment.Clear();
}

void CLoader::Run(const CString& commandLine)
{
    RemoveLeftoversOfEndedRuns();
    Reset();
    // The run counts as a success until FailRun sets a failure status.
    status = 1;
    interactive = false;
    {
        std::lock_guard<std::mutex> lock(logLock);
        runLog.Clear();
        runLogLength = 0;
        resultWritten = false;
    }
    object.objKey = 0;
    object.objType = 0;
    object.name.Empty();

    // Until the arguments set it, level 9 admits every message of level 9 or below into the log,
    // so parse errors are kept.
    eventLevel = 9;
    sequence = 0;
    jobNumber = 0;
    taskNumber = 0;

    // A cancelled or unavailable dialog ends the run here, with no result written, no finish
    // callback, and the main frame left open.
    if (commandLine.IsEmpty() || ParseCommandLine(commandLine) == 0)
    {
        if (!TakeOptionsFromDialog(commandLine))
        {
            return;
        }
    }

    // CheckAction lowers action in place; this copy keeps the case the user gave, for the result
    // message.
    const CString actionAsGiven = action;
    CheckAction(actionAsGiven, commandLine);
    if (!aborted)
    {
        ProcessObject();
    }
    WriteResult(actionAsGiven);
    workFiles.runLock.Release();
    WipeSecrets();
    onRunFinished();
    if (!interactive)
    {
        // Only a run whose options came from the command line closes the main frame; an
        // interactive run leaves it open.
        view.CloseMainFrame();
    }
}

int CLoader::ParseCommandLine(const CString& commandLine)
{
    try
    {
        const CommandLineArguments arguments = ParseCommandLineArguments(commandLine.str());

        metaDsn = arguments.metaDsn;
        // Each connection text may be a reference into the environment and is resolved in place;
        // objName and action are taken as given.
        ResolveEnvironmentReference(metaDsn);
        metaUserName = arguments.metaUserName;
        ResolveEnvironmentReference(metaUserName);
        metaPassword = arguments.metaPassword;
        ResolveEnvironmentReference(metaPassword);
        metaSchema = arguments.metaSchema;
        ResolveEnvironmentReference(metaSchema);
        object.objType = arguments.objType;
        object.objKey = arguments.objKey;
        objectName = arguments.objName;
        action = arguments.action;
        sequence = arguments.sequence;
        eventLevel = arguments.eventLevel;
        jobNumber = arguments.jobNo;
        taskNumber = arguments.taskNo;
        // An absent database keeps the value Reset left, and an unknown architecture text falls
        // back to 32-bit.
        if (!arguments.metaDatabase.empty())
        {
            metaDatabase = arguments.metaDatabase;
            ResolveEnvironmentReference(metaDatabase);
        }
        if (!arguments.metaDsnArch.empty())
        {
            metaDsnArchitecture = Quorvelant::Rdbms::NarrowStringToArchitecture(arguments.metaDsnArch)
                                      .value_or(Quorvelant::Architecture32);
        }
        return 1;
    }
    catch (const std::exception& error)
    {
        // A value that the parser rejects is quoted in its error: keep the password out of it.
        const std::string reason =
            Quorvelant::MaskPasswordsInText(error.what(), Quorvelant::FindCommandLinePasswords(commandLine.str()));
        commandLineError = reason;
        LogFormat(1, "Caught an unhandled exception: %s\nShowing interactive dialog box.", reason.c_str());
        return 0;
    }
}

bool CLoader::TakeOptionsFromDialog(const CString& commandLine)
{
    // Set before the dialog so that messages from here on also go to the view.
    interactive = true;
    if (optionsPrompt)
    {
        // No built-in credentials: the user name and password start empty.
        InteractiveRunOptions values;
        values.actionIndex = 2;
        values.logLevel = 9;
        values.dsn = "ZmxWarehouse";
        values.dsnArchitecture = Quorvelant::Architecture32;
        values.schema = "dbo.";
        values.objectName = "load_";
        // The values are copied back only when the user confirms; the dialog's copy of the
        // password is wiped either way.
        const bool chosen = optionsPrompt(values);
        if (chosen)
        {
            metaDsn = values.dsn;
            metaDsnArchitecture = values.dsnArchitecture;
            metaUserName = values.userName;
            metaPassword = values.password;
            metaSchema = values.schema;
            objectName = values.objectName;
            if (!values.targetDatabaseId.IsEmpty())
                metaDatabase = values.targetDatabaseId;
            action = values.action;
            eventLevel = values.logLevel;
        }
        Quorvelant::WipeMemory(values.password.str().data(), values.password.str().size());
        return chosen;
    }
    // Without a screen there is no dialog: the run ends as a cancelled dialog would, without a result on
    // standard output, and says why on standard error.
    if (commandLine.IsEmpty())
    {
        std::fputs("yvd: the command line is empty and the interactive options dialog is not available; "
                   "the run ends without a result.\n",
                   stderr);
    }
    else
    {
        std::fprintf(stderr,
                     "yvd: the command line did not parse (%s) and the interactive options dialog is not "
                     "available; the run ends without a result.\n",
                     commandLineError.GetString());
    }
    std::fflush(stderr);
    return false;
}

void CLoader::CheckAction(const CString& actionAsGiven, const CString& commandLine)
{
    // Matching ignores case because action is lowered first. Process sets both the extract flag
    // and the load flag.
    action.MakeLower();
    if (action == "load")
    {
        isLoad = true;
    }
    else if (action == "extract")
    {
        isExtract = true;
    }
    else if (action == "process")
    {
        isExtract = true;
        isLoad = true;
    }
    else if (action == "scriptexec")
    {
        isScriptRun = true;
    }
    else if (action == "export")
    {
        isExport = true;
    }
    else
    {
        LogFormat(1, "Action parameter was %s, object was %s ", actionAsGiven.GetString(), objectName.GetString());
        const std::string shownLine = Quorvelant::MaskCommandLinePasswords(commandLine.str());
        LogFormat(1, "Action parameter must be Load, Extract, Process, ScriptExec or Export. Command was %s\r\n ",
                  shownLine.c_str());
        // An unknown action fails the run, so Run skips ProcessObject and writes a failure result.
        FailRun();
    }
}

void CLoader::FailRun()
{
    status = -2;
    aborted = true;
    std::lock_guard<std::mutex> lock(logLock);
    // errorText takes the last logged message, so a failure must be logged before FailRun is
    // called.
    errorText.Assign(lastMessage.c_str());
}

void CLoader::RemoveLeftoversOfEndedRuns()
{
    UnixHostSession::RemoveHelpersOfEndedRuns();
    // A run on 64-bit data sources never starts the helper, which removes these when it starts.
    Quorvelant::QvOdbcShmBackEnd::RemoveChannelsOfEndedProcesses();
}

void CLoader::ReportStop(const char* reason)
{
    std::lock_guard<std::mutex> lock(logLock);
    if (resultWritten)
    {
        return;
    }
    // Marked as written first, so that a later WriteResult for the same run prints nothing.
    resultWritten = true;
    // Always admitted, as a level-1 message is.
    runLog.AppendLine(reason, std::strlen(reason));
    // The stop result carries status -2, then the reason, then the log, which now ends with that
    // reason.
    std::fputs("-2\r\n", stdout);
    std::fputs(reason, stdout);
    std::fputs("\r\n", stdout);
    std::fputs(runLog.c_str(), stdout);
    std::fflush(stdout);
}

void CLoader::WriteResult(const CString& actionAsGiven)
{
    std::lock_guard<std::mutex> lock(logLock);
    if (resultWritten)
    {
        return;
    }
    resultWritten = true;
    // Success prints 1 and, for a load or process, the row count, for example "Load completed
    // successfully. 1200 rows loaded".
    if (status == 1)
    {
        std::fputs("1\r\n", stdout);
        if (isLoad)
        {
            FormatMessageText(messageBuffer, "%s completed successfully. %lld rows loaded\r\n",
                              actionAsGiven.GetString(), static_cast<long long>(rowsLoaded));
        }
        else
        {
            FormatMessageText(messageBuffer, "%s completed successfully.\r\n", actionAsGiven.GetString());
        }
        std::fputs(messageBuffer.c_str(), stdout);
    }
    else
    {
        FormatMessageText(messageBuffer, "%d\r\n", status);
        std::fputs(messageBuffer.c_str(), stdout);
        // The error text is skipped when the log already starts with it, which happens when the
        // failing message was the first one admitted.
        if (!runLog.StartsWith(errorText.c_str()))
        {
            std::fputs(errorText.c_str(), stdout);
            // A message written straight into the last message has no line end of its own; the reader of
            // this output takes it line by line.
            if (!errorText.IsEmpty() && !errorText.EndsWithLineFeed())
                std::fputs("\r\n", stdout);
        }
    }
    std::fputs(runLog.c_str(), stdout);
    std::fflush(stdout);
}

void CLoader::LogMessage(const char* message, int level)
{
    std::lock_guard<std::mutex> lock(logLock);
    LogMessageLocked(message, level);
}

void CLoader::LogAtCurrentLevel(const char* message)
{
    LogMessage(message, eventLevel);
}

void CLoader::LogFormat(int level, const char* format, ...)
{
    std::lock_guard<std::mutex> lock(logLock);
    va_list args;
    va_start(args, format);
    // messageBuffer is shared by all callers, so it is written only while logLock is held.
    FormatMessageTextV(messageBuffer, format, args);
    va_end(args);
    LogMessageLocked(messageBuffer.c_str(), level);
}

void CLoader::LogMessageLocked(const char* message, int level)
{
    // A copy, so that a message that lives in one of the engine's own buffers survives their rewriting.
    const std::string text = message ? std::string(message, strnlen(message, MessageText::Capacity)) : std::string();
    // lastMessage is replaced for every message, admitted or not, so FailRun can report a message
    // above the event level.
    lastMessage.Clear();
    lastMessage.AppendLine(text.data(), text.size());
    // A message gets in when its level is at most eventLevel; for example, a level-1 message is
    // admitted whenever eventLevel is 1 or more.
    if (eventLevel >= level)
    {
        // Checked before appending: the log may end one message beyond the limit.
        if (runLog.Length() < 60000)
        {
            runLog.AppendLine(text.data(), text.size());
        }
        // While sshReaderActive is set, admitted lines reach the log but not the view.
        if (interactive && !sshReaderActive)
        {
            view.AddResultLine(CString(text));
        }
        runLogLength = static_cast<int32_t>(runLog.Length());
    }
}
