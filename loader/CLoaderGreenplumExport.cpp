// The Greenplum export with the local psql: script and batch files in the work folder, psql run with the
// password only in its own environment, its exit code turned into the export's result.
#include "loader/CLoader.h"

#include "loader/PsqlExportTexts.h"
#include "metadata/CZmxMetaCom.h"
#include "platform/ChildEnvironment.h"
#include "platform/ChildProcess.h"
#include "platform/WorkFile.h"

#include <filesystem>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
// A file that yvd makes before psql writes it carries the oldest time stamp there is; psql's open for writing
// truncates it and so gives it the time of that open. A file still so stamped was never written.
// When the stamp cannot be set, the file is judged as any other: it exists.
void MarkUnwritten(const CString& path)
{
    const timespec times[2] = {{0, 0}, {0, 0}};
    utimensat(AT_FDCWD, path.GetString(), times, AT_SYMLINK_NOFOLLOW);
}

bool IsUnwritten(const CString& path)
{
    struct stat status
    {
    };
    if (lstat(path.GetString(), &status) != 0)
    {
        return true;
    }
    return S_ISREG(status.st_mode) && status.st_size == 0 && status.st_mtim.tv_sec == 0 && status.st_mtim.tv_nsec == 0;
}

// Line ends of a file read on Windows: CR LF.
std::string WithCrLf(const CString& text)
{
    std::string converted;
    for (const char ch : text.str())
    {
        if (ch == '\n')
        {
            converted += '\r';
        }
        converted += ch;
    }
    return converted;
}

} // namespace

bool CLoader::WriteExportWorkFile(const CString& path, const std::string& text)
{
    std::string error;
    Quorvelant::Platform::UniqueFile file = Quorvelant::Platform::CreateWorkFile(path.GetString(), error);
    if (file == nullptr || !Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file), text, error))
    {
        LogFormat(2, "An attempt to create the file \"%s\" has failed. Error: %s", path.GetString(), error.c_str());
        return false;
    }
    return true;
}

bool CLoader::CheckExportSourceTable(int exportKey, CString& table)
{
    std::set<CString> tables;
    if (!metaCom->GetExportSourceTables(exportKey, tables, true) || tables.size() != 1)
    {
        return false;
    }
    structZmxObject source;
    source.objKey = 0;
    source.name = *tables.begin();
    if (metaCom->FindObject(source, false, false) != Found)
    {
        return false;
    }
    table = source.qualifiedName;
    return true;
}

bool CLoader::EvaluateExportResult(const PsqlInvocation& psql, const CString& outputFile, const CString& auditFile,
                                   const CString& errorFile, int errorFileMode)
{
    // The batch's command line, run the way a Linux user has it: psql with an argument vector, its output
    // appended to the audit file and its errors to the error file.
    Quorvelant::Platform::ChildProcessOptions options;
    options.arguments = {"psql",          "-h", psql.host.str(),      "-d", psql.database.str(), "-U",
                         psql.user.str(), "-f", psql.scriptFile.str()};
    if (!psql.password.IsEmpty())
    {
        Quorvelant::Platform::ChildEnvironment environment;
        environment.Add("PGPASSWORD=" + psql.password.str());
        options.environment = environment.Entries();
    }
    options.pipeStdout = options.pipeStderr = true;
    int status = -1;
    std::string output;
    std::string errors;
    try
    {
        Quorvelant::Platform::ChildProcess child = Quorvelant::Platform::ChildProcess::Start(options);
        char buffer[65536];
        for (;;)
        {
            bool fromStderr = false;
            const long count = child.ReadOutput(buffer, sizeof buffer, 1000, fromStderr);
            if (count < 0)
            {
                break;
            }
            (fromStderr ? errors : output).append(buffer, static_cast<size_t>(count));
        }
        status = child.Wait();
    }
    catch (const std::system_error& error)
    {
        LogFormat(2, "Unexpected failure when issuing the 'system' command. Errno %d", error.code().value());
        return false;
    }
    const std::string previousErrors = Quorvelant::Platform::ReadOwnWorkFile(errorFile.str()) + errors;
    // psql's exit code 0 alone is no export: the file must be there, and written by psql, not only made by yvd.
    if (status == 0 && IsUnwritten(outputFile))
    {
        std::error_code ignored;
        std::filesystem::remove(outputFile.str(), ignored);
        LogFormat(2, "The export utility ended with exit code 0, but the file %s does not exist.",
                  outputFile.GetString());
        status = ExportFileMissingStatus;
    }
    LogFormat(3, "%s", ExportResultMessage(status));
    // A file that cannot be written (a link at its name is refused) fails the export, its refusal logged last.
    bool written = WriteExportWorkFile(auditFile, Quorvelant::Platform::ReadOwnWorkFile(auditFile.str()) + output);
    if (errorFileMode == 1 || status != 0)
    {
        CString previous(previousErrors);
        TrimChars(previous, " \t\r\n");
        CString text;
        text.Format("%d\n%s\n", status, ExportResultMessage(status));
        written = WriteExportWorkFile(errorFile, (text + previous).str()) && written;
    }
    else
    {
        written = WriteExportWorkFile(errorFile, previousErrors) && written;
    }
    return status == 0 && written;
}

bool CLoader::RunGreenplumExportLocally(const PsqlInvocation& login, const CString& sourceTable,
                                        const CString& controlFile, const CString& auditFile, const CString& errorFile,
                                        const CString& batchFile, const CString& dataFile, const CString& triggerFile,
                                        const std::vector<CString>& fileActions)
{
    const CString refused = RefusedPsqlExportText(
        exportInfo, object.name, {sourceTable, dataFile, triggerFile, login.host, login.database, login.user});
    if (!refused.IsEmpty())
    {
        LogMessage(refused.GetString(), 2);
        return false;
    }
    // psql writes the data and trigger files into files that the run made new already (0600, never over what
    // stood at their names).
    const bool trigger = !exportInfo.triggerName.IsEmpty() && !exportInfo.triggerParam1.IsEmpty();
    if (!WriteExportWorkFile(dataFile, std::string()) || (trigger && !WriteExportWorkFile(triggerFile, std::string())))
    {
        return false;
    }
    MarkUnwritten(dataFile);
    if (trigger)
    {
        MarkUnwritten(triggerFile);
    }
    CString script;
    BuildPsqlExportSql(script, exportInfo, sourceTable, dataFile);
    // psql reads the script on this machine: its lines end in a line feed.
    if (!WriteExportWorkFile(controlFile, script.str()))
    {
        return false;
    }
    CString command;
    BuildPsqlCommand(command, controlFile, login.host, login.database, login.user, false);
    if (!WriteExportWorkFile(batchFile, WithCrLf(command)))
    {
        return false;
    }
    PsqlInvocation data = login;
    data.scriptFile = controlFile;
    if (!EvaluateExportResult(data, dataFile, auditFile, errorFile, trigger ? 0 : 1))
    {
        return false;
    }
    if (trigger)
    {
        exportInfo.triggerName = triggerFile;
        WritePsqlBatchFile(login, sourceTable, controlFile, auditFile, errorFile, batchFile);
    }
    std::vector<CString> lines;
    const bool actionsRan = RunFileAction(fileActions, login.host, login.user, login.password, lines);
    if (!lines.empty())
    {
        std::string text = Quorvelant::Platform::ReadOwnWorkFile(auditFile.str());
        for (const CString& line : lines)
        {
            text += line.str() + "\n";
        }
        if (!WriteExportWorkFile(auditFile, text))
        {
            return false;
        }
    }
    if (!actionsRan)
    {
        LogMessage(lines.empty() ? "A file action of the export failed." : lines.back().GetString(), 2);
    }
    return actionsRan;
}

void CLoader::WritePsqlBatchFile(const PsqlInvocation& login, const CString& sourceTable, const CString& controlFile,
                                 const CString& auditFile, const CString& errorFile, const CString& batchFile)
{
    CString script;
    CString command;
    BuildPsqlTriggerSql(script, command, exportInfo, sourceTable, login.host, login.database, login.user, controlFile,
                        false);
    if (!WriteExportWorkFile(controlFile, script.str()) || !WriteExportWorkFile(batchFile, WithCrLf(command)))
    {
        return;
    }
    PsqlInvocation trigger = login;
    trigger.scriptFile = controlFile;
    EvaluateExportResult(trigger, exportInfo.triggerName, auditFile, errorFile, 1);
}
