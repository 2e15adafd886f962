#include "loader/OracleLoad.h"

#include "loader/NativeLoadFiles.h"
#include "platform/CString.h"
#include "platform/SecretFileGuard.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/ScriptValueCheck.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
void Wipe(CString& text)
{
    std::fill(text.str().begin(), text.str().end(), '\0');
    text.Empty();
}
} // namespace

OracleLoad::OracleLoad(const OracleLoadInput& input, NativeLoadServices services)
    : input_(input), services_(std::move(services))
{
    const CString base = NativeLoadBaseName(input_.workDirectory, input_.jobNumber, input_.taskNumber, input_.sequence,
                                            input_.objectName);
    controlFile_ = base + ".ctl";
    batchFile_ = base + ".bat";
    parameterFile_ = base + ".par";
    outputLog_ = base + ".load.log";
    badFile_ = base + ".bad";
    auditFile_ = base + ".aud";
    errorFile_ = base + ".err";
}

CString OracleLoad::ControlText(const OracleLoadInput& input, const CString& badFile)
{
    CString text;
    if (!input.nativeOptions.IsEmpty())
    {
        text += input.nativeOptions + " \n";
    }
    text += "load data \n";
    // The file's own encoding: UTF-16 for a Unicode file, AL32UTF8 for a UTF-8 one.
    if (input.unicodeDataFile)
    {
        text += "CHARACTERSET UTF16  \n";
    }
    else if (input.utf8DataFile)
    {
        text += "CHARACTERSET AL32UTF8  \n";
    }
    text += "infile \"" + input.dataFileName + "\"  \n";
    text += "badfile \"" + badFile + "\" \n";
    text += "into table " + input.schemaQualifiedName + " \n";
    text += "fields terminated by \"" + input.fileDelimiter + "\" \n";
    text += "optionally enclosed by '\"' \n";
    text += "trailing nullcols \n";
    text += "( \n";
    text += input.loaderFieldList;
    text += ")\n";
    return text;
}

CString OracleLoad::BatchText(const OracleLoadInput& input, const CString& parameterFile, const CString& controlFile,
                              const CString& outputLog)
{
    // The paths stand bare to the interpreter (sqlldr's own quotes mean nothing to it), on a line that runs
    // with delayed expansion.
    const auto path = [](const CString& text) { return Quorvelant::EscapeForBatch(text, 0, 1, 1, true); };
    CString text = "@echo off \nsetlocal enabledelayedexpansion\n";
    text += "sqlldr parfile='" + path(parameterFile) + "'";
    text += " > NUL control='" + path(controlFile) + "' ";
    if (input.headerRow)
    {
        text += "skip=1 ";
    }
    text += "silent=header,feedback log='" + path(outputLog) + "'\r\n";
    return text;
}

CString OracleLoad::ParameterText(const OracleLoadInput& input)
{
    return "userid=" + input.targetUser + "/\"" + input.targetPassword + "\"@" + input.connectIdentifier + "\n";
}

NativeLoadOutcome OracleLoad::Run()
{
    NativeLoadOutcome outcome;
    for (const CString* path : {&batchFile_, &auditFile_, &errorFile_})
    {
        CString refused =
            Quorvelant::RefusedCommandLinePath(*path, "load table " + input_.objectName, "the load is not run");
        if (refused.IsEmpty())
        {
            // The batch line runs with delayed expansion.
            Quorvelant::ScriptValueCheck check("load table " + input_.objectName, "load batch file");
            check.Without("work file name", *path, "!",
                          "the command interpreter would expand in the load's batch file");
            refused = check.Refusal();
        }
        if (!refused.IsEmpty())
        {
            services_.log(refused.GetString(), 2);
            return outcome;
        }
    }
    std::string error;
    const CString control = ControlText(input_, badFile_);
    if (!WriteLoadFile(controlFile_, control, error))
    {
        LogWriteFailure(services_, "load control (ctl)", controlFile_, error);
        return outcome;
    }
    if (!WriteLoadFile(batchFile_, BatchText(input_, parameterFile_, controlFile_, outputLog_), error))
    {
        LogWriteFailure(services_, "bat", batchFile_, error);
        return outcome;
    }
    if (!PrepareOutputFiles(services_, {auditFile_, errorFile_, outputLog_, badFile_}))
    {
        return outcome;
    }
    CString parameters = ParameterText(input_);
    const Quorvelant::Platform::SecretFileGuard parameterGuard(parameterFile_.str());
    const bool parametersWritten = WriteLoadFile(parameterFile_, parameters, error);
    Wipe(parameters);
    if (!parametersWritten)
    {
        std::error_code ignored;
        std::filesystem::remove(parameterFile_.str(), ignored);
        LogWriteFailure(services_, "parameter", parameterFile_, error);
        return outcome;
    }

    CString commandLine;
    commandLine.Format("\"%s\" >\"%s\" 2>\"%s\"", batchFile_.GetString(), auditFile_.GetString(),
                       errorFile_.GetString());
    const int result = services_.runCommand(commandLine.GetString());
    std::error_code removal;
    std::filesystem::remove(parameterFile_.str(), removal);
    if (removal)
    {
        LogLoadMessage(services_, 1, "The parameter file %s could not be removed: %s", parameterFile_.GetString(),
                       removal.message().c_str());
    }

    ReadLoadLog(outputLog_, [&](const CString& line) {
        int at = line.Find("Row successfully loaded.");
        if (at < 0)
        {
            at = line.Find("Rows successfully loaded.");
        }
        if (at >= 0)
        {
            TakeRowCount(outcome, line.Left(at));
        }
        services_.log(line.GetString(), 3);
    });
    return JudgeLoadResult(services_, outcome, result, "Unexpected return when issuing the oracle command.", control);
}
