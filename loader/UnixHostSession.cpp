#include "loader/UnixHostSession.h"

#include "loader/PsqlExportTexts.h"
#include "platform/ChildEnvironment.h"
#include "platform/EndedProcessFiles.h"
#include "platform/KnownFolders.h"
#include "platform/WorkFile.h"
#include "scripts/FormatUnixVariableValue.h"
#include "scripts/HostNewFile.h"
#include "scripts/ScriptValueCheck.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

namespace
{
using Clock = std::chrono::steady_clock;

// The password helper's name: the prefix, the id of the process that wrote it, "-" and a random part of
// that many digits.
constexpr const char* AskPassPrefix = "yvd-askpass-";
constexpr size_t AskPassRandomLength = 20;

bool IsAskPassRandomPart(std::string_view rest)
{
    return rest.size() == AskPassRandomLength && rest.find_first_not_of("0123456789") == std::string_view::npos;
}

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

std::string LocalTime()
{
    const std::time_t now = std::time(nullptr);
    char text[64] = {};
    ctime_r(&now, text);
    return text;
}

std::string RandomText(size_t length)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::string text;
    for (size_t i = 0; i < length; ++i)
    {
        text += Letters[device() % (sizeof Letters - 1)];
    }
    return text;
}

// The time stamp that the session gives an output file it makes for psql: older than the step script that
// is written after it, whatever the host's time zone, while psql's open for writing gives it the time of that
// open.
constexpr const char* UnwrittenTime = "197001020000";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A word of the remote shell: single-quoted.
std::string Quoted(const std::string& text)
{
    return Quorvelant::QuoteForShell(CString(text)).str();
}

int Base64Value(char ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return ch - 'A';
    if (ch >= 'a' && ch <= 'z')
        return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9')
        return ch - '0' + 52;
    if (ch == '+')
        return 62;
    if (ch == '/')
        return 63;
    return -1;
}

// The first line as a whole number: "1", "-2", " -3 " (blanks and a CR around it allowed).
bool ParseResultCode(const std::string& line, int32_t& code)
{
    const char* start = line.c_str();
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    if (end == start)
    {
        return false;
    }
    for (; *end != '\0'; ++end)
    {
        if (*end != ' ' && *end != '\t' && *end != '\r')
        {
            return false;
        }
    }
    code = static_cast<int32_t>(value);
    return true;
}

// A shell runs its hang-up trap only once its foreground command has ended, and a hang-up reaches only the shell:
// what the session runs that could outlast it (the script, an export's steps and file actions) runs in the
// background in a process group of its own, and the shell waits for it, which a hang-up interrupts, so that the
// trap ends that group (EndBackgroundRun). Job control is on only for the start (the set-up turns it off): the
// trap's commands then need no terminal, which a hang-up took away. Its input is empty, as a background job that
// read the terminal would be stopped. The line ends with the wait, whose exit code is the command's.
std::string RunInBackground(const std::string& command, const std::string& outputs = "")
{
    return "set -m; " + command + " < /dev/null" + outputs + " & YVD_SCRIPT=$!; set +m; wait \"$YVD_SCRIPT\"";
}

// The start of the shell's exit trap: what RunInBackground started and still runs ends with its process group.
constexpr const char* EndBackgroundRun =
    "[ -z \"$YVD_SCRIPT\" ] || kill -s TERM -- -\"$YVD_SCRIPT\" 2>/dev/null || kill -s TERM \"$YVD_SCRIPT\" 2>/dev/null; "
    "YVD_SCRIPT=";
} // namespace

UnixHostSession::UnixHostSession(UnixSessionSettings settingsIn, LogFunction logIn, DataFileWriter* dataIn)
    : settings(std::move(settingsIn)), log(std::move(logIn)), data(dataIn), nonce(RandomText(10))
{
}

UnixHostSession::~UnixHostSession()
{
    stopRequested = true;
    if (client)
    {
        client->Kill();
    }
    if (reader.joinable())
    {
        reader.join();
    }
    RemoveAskPassHelper();
}

void UnixHostSession::RemoveAskPassHelper()
{
    askPassHelper.reset();
}

void UnixHostSession::RemoveHelpersOfEndedRuns()
{
    Quorvelant::Platform::RemoveFilesOfEndedProcesses(Quorvelant::Platform::GetTemporaryFolder(), AskPassPrefix,
                                                      IsAskPassRandomPart);
}

void UnixHostSession::Log(const std::string& message, int level)
{
    if (log)
    {
        log(message, level);
    }
}

void UnixHostSession::Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool UnixHostSession::Start()
{
    if (!SettingsFitTheirLines())
    {
        return false;
    }
    writeFailed = false;
    Quorvelant::Platform::ChildProcessOptions options;
    options.arguments = settings.command;
    if (options.arguments.empty())
    {
        Log("SshCreatePipeAndConnect: ERROR--> Unable to create SSH Client process: the command is empty", 2);
        return false;
    }
    // Options first, as the first value given wins: keys are checked strictly, a terminal is asked for
    // (the session speaks to an interactive shell), and a lost connection is noticed.
    std::vector<std::string> forced = {
        "-tt", "-o", "StrictHostKeyChecking=yes", "-o", "ServerAliveInterval=15", "-o", "ServerAliveCountMax=4"};
    Quorvelant::Platform::ChildEnvironment environment;
    environment.RemoveStartingWith("SSH_ASKPASS");
    environment.Remove("YVD_SSH_SECRET");
    if (settings.password.empty())
    {
        forced.insert(forced.end(), {"-o", "BatchMode=yes"});
    }
    else
    {
        if (settings.askPassProgram.empty() && !WriteAskPassHelper())
        {
            return false;
        }
        // The password reaches the client through its helper and the environment, never its arguments.
        environment.Add("SSH_ASKPASS=" + settings.askPassProgram);
        environment.Add("SSH_ASKPASS_REQUIRE=force");
        environment.Add("YVD_SSH_SECRET=" + settings.password);
    }
    options.arguments.insert(options.arguments.begin() + 1, forced.begin(), forced.end());
    options.environment = environment.Entries();
    options.pipeStdin = options.pipeStdout = options.pipeStderr = true;
    clockStartMs = NowMs();
    try
    {
        client.emplace(Quorvelant::Platform::ChildProcess::Start(options));
    }
    catch (const std::system_error& error)
    {
        Log("SshCreatePipeAndConnect: ERROR--> Unable to create SSH Client process for client " + settings.command[0]
                + ": " + error.what(),
            2);
        return false;
    }
    if (settings.loginPrompt.empty() && settings.passwordPrompt.empty())
    {
        logonState = SshPasswordSent;
    }
    reader = std::thread([this] { ReadLoop(); });
    return true;
}

bool UnixHostSession::WriteAskPassHelper()
{
    // A program without a secret of its own: it prints the password the client finds in its environment.
    // Its name carries this process's id: a run that was killed leaves it for the next run to remove.
    std::random_device device;
    std::string random(AskPassRandomLength, '0');
    for (char& digit : random)
    {
        digit = static_cast<char>('0' + device() % 10);
    }
    const std::filesystem::path path = std::filesystem::path(Quorvelant::Platform::GetTemporaryFolder())
                                       / Quorvelant::Platform::ProcessFileName(AskPassPrefix, random);
    askPassHelper.emplace(path.string());
    std::string error;
    Quorvelant::Platform::UniqueFile file = askPassHelper->Create(error);
    if (file == nullptr
        || !Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file),
                                                        "#!/bin/sh\nprintf '%s\\n' \"$YVD_SSH_SECRET\"\n", error))
    {
        askPassHelper.reset();
        Log("SshCreatePipeAndConnect: ERROR--> The password helper " + path.string() + " cannot be written: " + error,
            2);
        return false;
    }
    std::error_code permissionError;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, permissionError);
    settings.askPassProgram = path.string();
    return true;
}

void UnixHostSession::ReadLoop()
{
    struct Done
    {
        std::atomic<bool>& done;
        ~Done() { done = true; }
    } done{readerDone};
    std::string buffer(32768, '\0');
    while (!stopRequested)
    {
        bool fromStderr = false;
        long count = 0;
        try
        {
            count = client->ReadOutput(buffer.data(), buffer.size(), 200, fromStderr);
        }
        catch (const std::system_error& error)
        {
            Log(std::string("SshReadThreadEntryPoint: ERROR--> Error while reading from SSH Client: ") + error.what(),
                2);
            break;
        }
        if (count < 0)
        {
            break;
        }
        if (count == 0 || exitSent)
        {
            continue;
        }
        Handle(buffer.substr(0, static_cast<size_t>(count)), fromStderr);
    }
}

bool UnixHostSession::Send(const std::string& text)
{
    std::string error;
    if (!client->WriteInput(text.data(), text.size(), error))
    {
        Log("SshSendMessageToRemote: ERROR--> Error when writing to SSH Client: " + error, 2);
        writeFailed = true;
        return false;
    }
    Pause(50);
    return true;
}

bool UnixHostSession::SendLine(const std::string& line)
{
    // The remote terminal would act on control characters (end of file, interrupt, end of line): each is
    // preceded by the terminal's literal-next character, so it arrives as data.
    std::string text;
    for (const char ch : line)
    {
        if (Quorvelant::IsControlCharacter(ch))
        {
            text += '\x16';
        }
        text += ch;
    }
    text += '\n';
    return Send(text);
}

std::string UnixHostSession::Marker(const char* name) const
{
    return std::string("$~") + name + nonce;
}

bool UnixHostSession::EndsWithMarker(const char* name) const
{
    return EndsWith(pending, Marker(name));
}

std::string UnixHostSession::RemoteFile(const char* extension) const
{
    return settings.workDirectory + "zmx_" + std::to_string(settings.objectKey) + "_"
           + std::to_string(settings.sequence) + extension;
}

void UnixHostSession::Handle(const std::string& chunk, bool fromStderr)
{
    if (fromStderr)
    {
        // The client's own messages: never a prompt; a host-key complaint ends the logon.
        clientErrors += chunk;
        if (clientErrors.size() > 65536)
        {
            clientErrors.erase(0, clientErrors.size() - 65536);
        }
        if (!markersActive
            && (clientErrors.find("Host key verification failed") != std::string::npos
                || clientErrors.find("key fingerprint is") != std::string::npos
                || clientErrors.find("REMOTE HOST IDENTIFICATION HAS CHANGED") != std::string::npos))
        {
            logonState = SshHostKeyUnknown;
        }
        return;
    }
    if (logonState == SshHostKeyUnknown)
    {
        return;
    }
    if (markersActive && dataReadActive)
    {
        HandleDataChunk(chunk);
        return;
    }
    pending += chunk;
    if (markersActive)
    {
        HandleMarkers();
    }
    else
    {
        HandleLogon();
    }
}

void UnixHostSession::HandleLogon()
{
    const auto holds = [this](const std::string& prompt) {
        return !prompt.empty() && pending.find(prompt) != std::string::npos;
    };
    if (pending.find("key fingerprint is") != std::string::npos)
    {
        logonState = SshHostKeyUnknown;
        return;
    }
    if (holds(settings.loginPrompt))
    {
        pending.clear();
        if (!passwordSent)
        {
            Send(settings.user + "\r\n");
        }
        logonState = SshLoginSent;
        return;
    }
    if (holds(settings.passwordPrompt))
    {
        pending.clear();
        if (!passwordSent)
        {
            Send(settings.password + "\r\n");
            passwordSent = true;
            clockStartMs = NowMs();
        }
        logonState = SshPasswordSent;
        return;
    }
    if (holds(settings.commandPrompt) || pending.find('$') != std::string::npos)
    {
        if (!passwordSent || logonState == SshPasswordSent)
        {
            pending.clear();
            passwordSent = true;
            SetUpShell();
            logonState = SshShellSetUp;
        }
    }
}

void UnixHostSession::SetUpShell()
{
    // History off before anything else: secrets are typed into this shell. Files made from here on are
    // private; line editing off, so that the terminal's own line rules apply to what is sent. "command" keeps
    // a shell without such an option (dash) from dropping the rest of the line, the umask with it. Job control
    // off: a trap that a hang-up runs while it is on (dash) aborts at its first external command and leaves
    // the run's files; RunInBackground turns it on only around a start.
    Send("unset HISTFILE; command set +o history 2>/dev/null; command set +o emacs +o vi 2>/dev/null; umask 077; "
         "set +m\n");
    Send("TERM=dumb;export TERM\n");
    Send("PROMPT_COMMAND=;export PROMPT_COMMAND\n");
    Send("stty columns 132 -ixon -icrnl igncr -onlcr onocr\n");
    Send("stty -echo\n");
    if (settings.mode != UnixSessionMode::DataRead)
    {
        Send(std::string(Quorvelant::HostNewFileFunction) + "\n");
        Send(std::string(Quorvelant::HostSafeFolderFunction) + "\n");
        Send(std::string(Quorvelant::HostRemoveFilesFunction) + "\n");
    }
    // On every way out of the shell, also a lost connection or a stopped run, what runs in the background ends
    // with its process group, and then the files named go. The shell parses a trap's action again when it runs:
    // the quoted paths are quoted once more.
    const auto onExit = [this](const std::string& files) {
        Send("YVD_SCRIPT=; trap "
             + Quoted(EndBackgroundRun + (files.empty() ? std::string() : "; yvd_remove_files " + files))
             + " EXIT HUP TERM\n");
    };
    if (settings.mode == UnixSessionMode::Script)
    {
        // Below event level 9 the script, audit and error files go.
        onExit(settings.eventLevel < 9
                   ? Quoted(RemoteFile(".sh")) + " " + Quoted(RemoteFile(".aud")) + " " + Quoted(RemoteFile(".err"))
                   : std::string());
    }
    if (settings.mode == UnixSessionMode::GreenplumExport)
    {
        // A file action's command writes to the terminal from the background: a profile's "tostop" would stop it
        // there.
        Send("stty -tostop\n");
        // The scripts go on every way out, also a lost connection: a file action's script holds the
        // action's command.
        onExit(ExportTemporaryFiles());
    }
    Pause(500);
    markersActive = true;
    Send("PS1='" + Marker("~") + "';export PS1\n");
}

bool UnixHostSession::SettingsFitTheirLines()
{
    // The texts that stand in the lines the session sends (paths as quoted words, the login where a
    // prompt asks for it). A control character would end or change such a line; "{QV_EOL}" ends one where
    // the script's lines are sent.
    std::vector<std::pair<const char*, const std::string*>> fields = {{"work folder", &settings.workDirectory}};
    if (!settings.loginPrompt.empty())
    {
        fields.emplace_back("user", &settings.user);
    }
    if (!settings.passwordPrompt.empty())
    {
        fields.emplace_back("password", &settings.password);
    }
    if (settings.mode == UnixSessionMode::DataRead)
    {
        fields.emplace_back("host file", &settings.hostFile);
    }
    if (settings.mode == UnixSessionMode::GreenplumExport)
    {
        const UnixExportSettings& exported = settings.exportSettings;
        fields.insert(fields.end(), {{"export SQL script", &exported.sqlFile},
                                     {"export command script", &exported.commandScript},
                                     {"export audit file", &exported.auditFile},
                                     {"export error file", &exported.errorFile}});
        for (const UnixExportStep& step : exported.steps)
        {
            fields.emplace_back("export output file", &step.outputFile);
        }
    }
    for (const auto& [field, value] : fields)
    {
        std::string reason;
        if (Quorvelant::FindControlCharacter(CString(*value)) >= 0)
        {
            reason = "a line end or another control character, which a line sent to the host cannot hold";
        }
        else if (value->find("{QV_EOL}") != std::string::npos)
        {
            reason = "\"{QV_EOL}\", which the session sends as a line end";
        }
        if (!reason.empty())
        {
            // Named by its field only: the value may be a password.
            Log(std::string("The ") + field + " of connection "
                    + Quorvelant::PrintableText(CString(settings.connectionName)).str() + " holds " + reason
                    + "; no session is started.",
                2);
            settingRefused = true;
            return false;
        }
    }
    return true;
}

void UnixHostSession::HandleMarkers()
{
    if (settings.mode == UnixSessionMode::GreenplumExport)
    {
        HandleExportMarkers();
        return;
    }
    if (EndsWithMarker("END"))
    {
        pending.clear();
        logonState = SshSessionEnd;
        CleanUpAndExit();
        return;
    }
    if (EndsWithMarker("ERR"))
    {
        std::string text = pending.substr(0, pending.size() - Marker("ERR").size());
        pending.clear();
        if (logonState != SshErrorStep)
        {
            logonState = SshErrorStep;
            Send("cat " + Quoted(RemoteFile(".err")) + "\n");
            return;
        }
        errorOutput = text;
        Send("PS1='" + Marker("END") + "';export PS1\n");
        return;
    }
    if (EndsWithMarker("AUD"))
    {
        std::string text = pending.substr(0, pending.size() - Marker("AUD").size());
        pending.clear();
        if (logonState != SshAuditStep)
        {
            logonState = SshAuditStep;
            Log("SSH Script Execute completed at " + LocalTime(), 4);
            Send("cat " + Quoted(RemoteFile(".aud")) + "\n");
            return;
        }
        TakeAuditOutput(text);
        Send("PS1='" + Marker("ERR") + "';export PS1\n");
        return;
    }
    if (EndsWithMarker("~"))
    {
        const std::string text = pending.substr(0, pending.size() - Marker("~").size());
        pending.clear();
        if (settings.mode == UnixSessionMode::Script)
        {
            if (logonState < SshWorkPrompt)
            {
                logonState = SshWorkPrompt;
                CreateRemoteFiles();
            }
            else if (!scriptWritten)
            {
                // The script's lines are sent only once its files are the session's own: else they would reach
                // the shell as commands, and a file planted at a name would run or give the result.
                if (FilesCreated(text))
                {
                    Log("SSH Load Script Write started at " + LocalTime(), 4);
                    WriteRemoteScript();
                    scriptWritten = true;
                }
            }
            else
            {
                hostDataReceived = true;
            }
        }
        else if (logonState != SshWorkPrompt)
        {
            logonState = SshWorkPrompt;
            StartDataRead();
        }
        return;
    }
    // Output of a step still on its way: keep it, within bounds.
    if (pending.size() > (1u << 20))
    {
        pending.erase(0, pending.size() - (1u << 20));
    }
}

void UnixHostSession::WriteRemoteScript()
{
    for (const Quorvelant::EnvironmentVariable& variable : settings.environment)
    {
        if (!Quorvelant::IsShellVariableName(variable.name))
        {
            Log("The variable name " + variable.name.str() + " cannot be used in a Unix shell; it is not set.", 3);
            continue;
        }
        CString value = variable.value;
        value.Trim();
        std::string line =
            Quorvelant::FormatUnixVariableValue(variable.name, value, variable.unconditional, settings.repositoryIsDb2,
                                                settings.repositoryIsTeradata, settings.repositoryIsOracle)
                .str();
        line.pop_back();
        SendLine(line);
        Send("export " + variable.name.str() + "\n");
    }
    Send("cat > " + Quoted(RemoteFile(".sh")) + "\n");
    std::string rest = settings.scriptText;
    static const std::string EndOfLine = "{QV_EOL}";
    bool first = true;
    while (!rest.empty())
    {
        if (!first)
        {
            const size_t text = rest.find_first_not_of(" \t\r\n");
            rest.erase(0, text == std::string::npos ? rest.size() : text);
            if (rest.empty())
            {
                break;
            }
        }
        first = false;
        const size_t end = rest.find(EndOfLine);
        SendLine(rest.substr(0, end));
        rest.erase(0, end == std::string::npos ? rest.size() : end + EndOfLine.size());
    }
    Pause(200);
    Send("\x04");
    Send("chmod 700 " + Quoted(RemoteFile(".sh")) + "\n");
    Send(RunInBackground(Quoted(RemoteFile(".sh")),
                         " > " + Quoted(RemoteFile(".aud")) + " 2>" + Quoted(RemoteFile(".err")))
         + "; YVD_SCRIPT=;stty -echo;PS1='" + Marker("AUD") + "';export PS1\n");
}

void UnixHostSession::TakeAuditOutput(const std::string& text)
{
    auditRead = true;
    if (text.empty())
    {
        status = -2;
        message = "Unknown Script Error";
        auditLog = "Unknown Script Error";
        return;
    }
    const size_t firstEnd = text.find('\n');
    const std::string first = text.substr(0, firstEnd);
    if (!ParseResultCode(first, status))
    {
        status = -2;
        message = "The first output line of the script is not a result code: " + first + "\n";
        auditLog = text;
        return;
    }
    if (firstEnd == std::string::npos)
    {
        message = "\n";
        return;
    }
    const std::string rest = text.substr(firstEnd + 1);
    const size_t secondEnd = rest.find('\n');
    message = secondEnd == std::string::npos ? rest + "\n" : rest.substr(0, secondEnd + 1);
    auditLog = rest;
}

void UnixHostSession::StartDataRead()
{
    dataReadActive = true;
    dataPhase = 0;
    const std::string reader = settings.sourceOnHadoop ? "hadoop fs -cat " : "cat -- ";
    const std::string file = Quoted(settings.hostFile);
    // The bytes travel as base64, which holds no marker text and survives the terminal unchanged; the
    // host's own byte count follows, to compare with what arrived.
    const std::string command = "printf '#DATA\\n'; " + reader + file
                                + " 2>/dev/null | base64; printf '#COUNT %s\\n' \"$(" + reader + file
                                + " 2>/dev/null | wc -c | tr -d ' ')\"\n";
    Log("SSH Data read command " + command, 9);
    Send(command);
    Log("SSH Data read started at " + LocalTime(), 4);
}

void UnixHostSession::HandleDataChunk(const std::string& chunk)
{
    std::string decoded;
    for (const char ch : chunk)
    {
        if (dataPhase == 0)
        {
            trailer += ch;
            if (EndsWith(trailer, "#DATA\n"))
            {
                dataPhase = 1;
                trailer.clear();
            }
            else if (trailer.size() > 65536)
            {
                trailer.erase(0, trailer.size() - 16);
            }
            continue;
        }
        if (dataPhase == 1)
        {
            const int value = Base64Value(ch);
            if (value >= 0)
            {
                decodeBits = (decodeBits << 6) | static_cast<uint32_t>(value);
                if (++decodeCount == 4)
                {
                    decoded += static_cast<char>((decodeBits >> 16) & 0xff);
                    decoded += static_cast<char>((decodeBits >> 8) & 0xff);
                    decoded += static_cast<char>(decodeBits & 0xff);
                    decodeBits = 0;
                    decodeCount = 0;
                }
            }
            else if (ch == '=' || ch == '#')
            {
                // The padding ends the data: the bits taken so far hold one or two last bytes.
                if (decodeCount == 2)
                {
                    decoded += static_cast<char>((decodeBits >> 4) & 0xff);
                }
                else if (decodeCount == 3)
                {
                    decoded += static_cast<char>((decodeBits >> 10) & 0xff);
                    decoded += static_cast<char>((decodeBits >> 2) & 0xff);
                }
                decodeCount = 0;
                dataPhase = 2;
                trailer = ch == '#' ? "#" : "";
            }
            continue;
        }
        trailer += ch;
    }
    if (!decoded.empty())
    {
        hostDataReceived = true;
        if (data != nullptr && !data->Write(decoded.data(), decoded.size()))
        {
            Log("SshDumpReadTextToLocaleFile: ERROR--> Error when writting to temporary file", 2);
            dataError = "The data file could not be written.";
        }
        bytesReceived += static_cast<int64_t>(decoded.size());
        for (const char ch : decoded)
        {
            rowsRead += ch == '\n';
        }
    }
    if (dataPhase == 2 && EndsWith(trailer, Marker("~")))
    {
        const size_t count = trailer.find("#COUNT ");
        long long hostBytes = -1;
        if (count != std::string::npos)
        {
            hostBytes = std::strtoll(trailer.c_str() + count + 7, nullptr, 10);
        }
        if (hostBytes != bytesReceived)
        {
            dataError = "The host counted " + std::to_string(hostBytes) + " bytes in " + settings.hostFile + ", "
                        + std::to_string(bytesReceived) + " arrived.";
        }
        else
        {
            dataComplete = true;
        }
        dataReadActive = false;
        Send("exit\n");
        exitSent = true;
        Log("SSH Data read completed at " + LocalTime(), 4);
    }
}

void UnixHostSession::CleanUpAndExit()
{
    markersActive = false;
    if (settings.mode == UnixSessionMode::GreenplumExport)
    {
        Send("yvd_remove_files " + ExportTemporaryFiles() + "\n");
    }
    if (settings.mode == UnixSessionMode::Script && settings.eventLevel < 9)
    {
        Log("", 9);
        for (const char* extension : {".sh", ".aud", ".err"})
        {
            const std::string command = "yvd_remove_files " + Quoted(RemoteFile(extension)) + "\n";
            Send(command);
            Log(command, 9);
        }
    }
    Send("exit\n");
    exitSent = true;
    Log("SSH Process completed at " + LocalTime(), 4);
}

bool UnixHostSession::WaitForLogon()
{
    if (!client)
    {
        return true;
    }
    const auto ended = [this] { return client->TryWait().has_value(); };
    bool inTime = true;
    for (;;)
    {
        if (ended())
        {
            break;
        }
        Pause(100);
        const int state = logonState;
        const int64_t elapsed = NowMs() - clockStartMs;
        if (state == SshHostKeyUnknown)
        {
            inTime = false;
            break;
        }
        if (state < SshShellSetUp && elapsed > settings.logonTimeout.count())
        {
            Log("ERROR: Timeout on logon to host", 2);
            inTime = false;
            break;
        }
        if (state >= SshShellSetUp && elapsed > settings.runTimeout.count())
        {
            Log("ERROR: The session on the host did not end within its time limit.", 2);
            inTime = false;
            break;
        }
    }
    // The client goes with the session, whichever way it ended; the reader sees its output close, or stops
    // after a grace period when something the client left behind still holds the output open.
    stopRequested = !inTime;
    client->Kill();
    for (int waited = 0; !readerDone && waited < 10000; waited += 100)
    {
        Pause(100);
    }
    stopRequested = true;
    if (reader.joinable())
    {
        reader.join();
    }
    RemoveAskPassHelper();
    // The client may end before the reader has taken its complaint about the host key: judged only now that
    // the reader has read all there was.
    if (LogonState() == SshHostKeyUnknown)
    {
        inTime = false;
    }
    if (!clientErrors.empty() && LogonState() < SshShellSetUp)
    {
        std::string text = clientErrors;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        {
            text.pop_back();
        }
        Log(text, 4);
    }
    return inTime;
}

bool UnixHostSession::CheckLogon()
{
    if (settingRefused)
    {
        // The refusal, logged last, says why.
        return false;
    }
    const int state = logonState;
    if (state == SshHostKeyUnknown)
    {
        Log("ERROR: The server's host key is not recognized.", 2);
        return false;
    }
    if (state <= SshNothingRecognised)
    {
        Log("ERROR: Failed to connect to host.", 2);
        return false;
    }
    if (state < SshShellSetUp)
    {
        Log("ERROR: Failed to logon to host.", 2);
        return false;
    }
    if (!fileRefusal.empty())
    {
        Log(fileRefusal, 2);
        return false;
    }
    // Logged on, but the work must also have come to its end.
    if (settings.mode == UnixSessionMode::Script && !auditRead)
    {
        Log("ERROR: The connection to the host ended before the script's result arrived.", 2);
        return false;
    }
    if (settings.mode == UnixSessionMode::GreenplumExport && !exportFilesRead)
    {
        Log("ERROR: The connection to the host ended before the export's result arrived.", 2);
        return false;
    }
    if (settings.mode == UnixSessionMode::DataRead && !dataComplete)
    {
        Log(dataError.empty() ? "ERROR: The connection to the host ended before the data had arrived." : dataError, 2);
        return false;
    }
    return true;
}

std::string UnixHostSession::ExportScript() const
{
    const std::string name = RemoteExportScriptName;
    const size_t extension = name.rfind('.');
    return settings.workDirectory + name.substr(0, extension) + "_" + std::to_string(settings.sequence) + "_" + nonce
           + name.substr(extension);
}

std::string UnixHostSession::ExportResultsFile() const
{
    return RemoteFile(("_" + nonce + "_export_results.txt").c_str());
}

std::string UnixHostSession::ExportTemporaryFiles() const
{
    const UnixExportSettings& exported = settings.exportSettings;
    return Quoted(ExportScript()) + " " + Quoted(exported.sqlFile) + " " + Quoted(exported.commandScript) + " "
           + Quoted(ExportResultsFile());
}

std::vector<std::string> UnixHostSession::WrittenFiles() const
{
    if (settings.mode == UnixSessionMode::Script)
    {
        return {RemoteFile(".sh"), RemoteFile(".aud"), RemoteFile(".err")};
    }
    const UnixExportSettings& exported = settings.exportSettings;
    std::vector<std::string> files = {exported.sqlFile,    exported.commandScript, ExportScript(),
                                      ExportResultsFile(), exported.auditFile,     exported.errorFile};
    for (const UnixExportStep& step : exported.steps)
    {
        files.push_back(step.outputFile);
    }
    return files;
}

void UnixHostSession::CreateRemoteFiles()
{
    // Every folder that receives a file is checked before the first file is made: in one where another user could
    // rename or remove an entry, a file made new could be replaced after all.
    std::string create;
    std::vector<std::string> folders;
    for (const std::string& file : WrittenFiles())
    {
        const size_t slash = file.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        {
            folders.push_back(folder);
            create += (create.empty() ? "" : " && ") + std::string("yvd_safe_folder ") + Quoted(folder);
        }
    }
    for (const std::string& file : WrittenFiles())
    {
        create += " && yvd_new_file " + Quoted(file);
    }
    // psql writes the export's data and trigger files into files made already, as in the local export; their
    // old time stamp tells those that psql never wrote.
    std::string outputs;
    if (settings.mode == UnixSessionMode::GreenplumExport)
    {
        for (const UnixExportStep& step : settings.exportSettings.steps)
        {
            outputs += " " + Quoted(step.outputFile);
        }
    }
    if (!outputs.empty())
    {
        create += std::string(" && touch -t ") + UnwrittenTime + outputs;
    }
    // A profile's noclobber would refuse the session's plain ">" into the files it made. The result comes back
    // on a line tagged with the session's own mark, the refusal after the exit code; the mark stands apart in
    // the command, so that an echo of the command is no result.
    Send("set +C; YVD_REFUSAL=$(" + create + "); printf '#CREATED%s %s %s\\n' " + nonce + " \"$?\" \"$YVD_REFUSAL\"\n");
}

bool UnixHostSession::FilesCreated(const std::string& text)
{
    const std::string tag = "#CREATED" + nonce + " ";
    const size_t at = text.find(tag);
    if (at == std::string::npos)
    {
        return false;
    }
    const size_t start = at + tag.size();
    std::string line = text.substr(start, text.find('\n', start) - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
    {
        line.pop_back();
    }
    const size_t blank = line.find(' ');
    const std::string code = line.substr(0, blank);
    if (code == "0")
    {
        return true;
    }
    fileRefusal = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    const std::vector<std::string> files = WrittenFiles();
    if (fileRefusal.empty())
    {
        std::string names;
        for (const std::string& file : files)
        {
            names += (names.empty() ? "" : ", ") + file;
        }
        fileRefusal = "The files " + names + " on the host cannot be created new: their creation ended with exit code "
                      + code + ".";
    }
    // The files made before the refused one go, also those that the clean-up keeps (an export's data file
    // would stand at its place as an empty delivery); those after it were never touched. A refused folder comes
    // before any file.
    std::string made;
    const bool folderRefused = fileRefusal.rfind("The folder ", 0) == 0;
    for (const std::string& file : files)
    {
        if (folderRefused || fileRefusal.rfind("The file " + file + " on the host cannot be created new:", 0) == 0)
        {
            break;
        }
        made += " " + Quoted(file);
    }
    if (!made.empty())
    {
        Send("yvd_remove_files" + made + "\n");
    }
    logonState = SshSessionEnd;
    CleanUpAndExit();
    return false;
}

void UnixHostSession::SetRemoteVariable(const std::string& name, const std::string& value)
{
    SendLine(name + "=" + Quoted(value));
    Send("export " + name + "\n");
}

void UnixHostSession::WriteRemoteFile(const std::string& path, const std::string& text, bool executable)
{
    Send("cat > " + Quoted(path) + "\n");
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find('\n', start);
        SendLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    Pause(200);
    Send("\x04");
    if (executable)
    {
        Send("chmod 700 " + Quoted(path) + "\n");
    }
}

void UnixHostSession::RunExportStep(size_t step)
{
    const UnixExportSettings& exported = settings.exportSettings;
    const UnixExportStep& current = exported.steps[step];
    WriteRemoteFile(exported.sqlFile, current.sqlText, false);
    WriteRemoteFile(exported.commandScript, current.commandText, true);
    if (!exported.password.empty())
    {
        SetRemoteVariable("PGPASSWORD", exported.password);
    }
    const std::string audit = Quoted(exported.auditFile);
    const std::string results = Quoted(ExportResultsFile());
    const char* indent = current.alwaysWriteResults ? "" : "    ";
    std::string script = settings.scriptShellLine;
    script += Quoted(exported.commandScript) + " >> " + audit + " 2>> " + Quoted(exported.errorFile) + "\n";
    script += "RESULT_CODE=$?\n";
    // psql's exit code 0 alone is no export: the file must be there, and written by psql, not only made by the
    // session (then still older than this script).
    const std::string output = Quoted(current.outputFile);
    script += "if [ $RESULT_CODE -eq 0 ] && { [ ! -e " + output + " ] || [ " + output + " -ot \"$0\" ]; }\n";
    script += "then\n    RESULT_CODE=" + std::to_string(ExportFileMissingStatus) + "\n    rm -f " + output + "\nfi\n";
    for (int code = 0; code <= ExportFileMissingStatus; ++code)
    {
        script += std::string(code == 0 ? "if" : "elif") + " [ $RESULT_CODE -eq " + std::to_string(code)
                  + " ]\nthen\n    RESULT_MESSAGE=\"" + ExportResultMessage(code) + "\"\n";
    }
    script += std::string("else\n    RESULT_MESSAGE=\"") + ExportResultMessage(-1) + "\"\nfi\n\n";
    if (!current.alwaysWriteResults)
    {
        script += "if [ $RESULT_CODE -ne 0 ]\nthen\n";
    }
    script += std::string(indent) + "printf '%s\\n%s\\n\\n' \"$RESULT_CODE\" \"$RESULT_MESSAGE\" > " + results + "\n";
    script += std::string(indent) + "cat " + audit + " >> " + results + "\n";
    // Copied, not moved: the audit file stays the one the session made, and its name is never free for a
    // moment for another user to take.
    script += std::string(indent) + "cat " + results + " > " + audit + "\n";
    if (!current.alwaysWriteResults)
    {
        script += "fi\n";
    }
    script += "exit $RESULT_CODE\n";
    WriteRemoteFile(ExportScript(), script, true);
    // The step's exit code comes back tagged with the session's own mark.
    Send(RunInBackground(Quoted(ExportScript())) + "; printf '#RESULT" + nonce + " %s\\n' \"$?\"; YVD_SCRIPT=\n");
    if (!exported.password.empty())
    {
        Send("unset PGPASSWORD\n");
    }
}

void UnixHostSession::RunFileActions()
{
    const UnixExportSettings& exported = settings.exportSettings;
    if (exported.fileActions.empty())
    {
        return;
    }
    SetRemoteVariable("YVD_ACTION_HOST", exported.host);
    SetRemoteVariable("YVD_ACTION_USER", exported.user);
    SetRemoteVariable("YVD_ACTION_PASSWORD", exported.password);
    for (const auto& [number, command] : exported.fileActions)
    {
        const std::string script = settings.scriptShellLine + command + "\nRESULT_MESSAGE=\"File action "
                                   + std::to_string(number) + " completed and returned the value $?\"\n"
                                   + "printf '%s\\n' \"$RESULT_MESSAGE\" >> " + Quoted(exported.auditFile) + "\n";
        WriteRemoteFile(ExportScript(), script, true);
        Send(RunInBackground(Quoted(ExportScript())) + "; YVD_SCRIPT=\n");
        Pause(500);
    }
    Send("unset YVD_ACTION_HOST YVD_ACTION_USER YVD_ACTION_PASSWORD\n");
}

void UnixHostSession::TakeExportResult(const std::string& text)
{
    const std::string tag = "#RESULT" + nonce + " ";
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + tag.size()))
    {
        exportResults.push_back(std::atoi(text.c_str() + at + tag.size()));
    }
}

void UnixHostSession::HandleExportMarkers()
{
    const auto take = [this](const char* name) {
        std::string text = pending.substr(0, pending.size() - Marker(name).size());
        pending.clear();
        return text;
    };
    const auto prompt = [this](const char* name) { Send("PS1='" + Marker(name) + "';export PS1\n"); };
    if (EndsWithMarker("END"))
    {
        pending.clear();
        logonState = SshSessionEnd;
        CleanUpAndExit();
        return;
    }
    if (EndsWithMarker("ERR"))
    {
        std::string text = take("ERR");
        if (logonState != SshErrorStep)
        {
            logonState = SshErrorStep;
            Send("cat " + Quoted(settings.exportSettings.errorFile) + "\n");
            return;
        }
        exportErrors = text;
        exportFilesRead = true;
        prompt("END");
        return;
    }
    if (EndsWithMarker("AUD"))
    {
        std::string text = take("AUD");
        if (logonState != SshAuditStep)
        {
            logonState = SshAuditStep;
            Send("cat " + Quoted(settings.exportSettings.auditFile) + "\n");
            return;
        }
        exportAudit = text;
        prompt("ERR");
        return;
    }
    // Until the audit step, what arrives holds the steps' tagged exit codes.
    if (EndsWithMarker("POST"))
    {
        TakeExportResult(take("POST"));
        if (logonState != SshPostActionStep)
        {
            logonState = SshPostActionStep;
            RunFileActions();
            Log("SSH Greenplum Export Script completed at " + LocalTime(), 4);
            Pause(250);
            prompt("AUD");
        }
        return;
    }
    if (EndsWithMarker("TRIG"))
    {
        TakeExportResult(take("TRIG"));
        if (logonState != SshTriggerStep)
        {
            logonState = SshTriggerStep;
            RunExportStep(1);
            prompt("POST");
        }
        return;
    }
    if (EndsWithMarker("~"))
    {
        const std::string text = take("~");
        TakeExportResult(text);
        if (exportStarted || settings.exportSettings.steps.empty())
        {
            return;
        }
        if (logonState < SshWorkPrompt)
        {
            logonState = SshWorkPrompt;
            CreateRemoteFiles();
            return;
        }
        if (!FilesCreated(text))
        {
            return;
        }
        exportStarted = true;
        Log("SSH Greenplum Export Script started at " + LocalTime(), 4);
        RunExportStep(0);
        prompt(settings.exportSettings.steps.size() > 1 ? "TRIG" : "POST");
        return;
    }
    if (pending.size() > (1u << 20))
    {
        pending.erase(0, pending.size() - (1u << 20));
    }
}
