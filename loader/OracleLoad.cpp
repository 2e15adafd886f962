#include "loader/OracleLoad.h"

#include "loader/NativeLoadFiles.h"
#include "platform/CString.h"
#include "platform/SecretFileGuard.h"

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
    CString text = "@echo off \nsetlocal enabledelayedexpansion\n";
    text += "sqlldr parfile='" + parameterFile + "'";
    text += " > NUL control='" + controlFile + "' ";
    if (input.headerRow)
    {
        text += "skip=1 ";
    }
    text += "silent=header,feedback log='" + outputLog + "'\r\n";
    return text;
}

CString OracleLoad::ParameterText(const OracleLoadInput& input)
{
    return "userid=" + input.targetUser + "/\"" + input.targetPassword + "\"@" + input.connectIdentifier + "\n";
}

NativeLoadOutcome OracleLoad::Run()
{
    NativeLoadOutcome outcome;
    if (!QuotablePath(batchFile_))
    {
        LogLoadMessage(services_, 2, "The work file %s cannot be named on a command line.", batchFile_.GetString());
        return outcome;
    }
    int errorNumber = 0;
    const CString control = ControlText(input_, badFile_);
    if (!WriteLoadFile(controlFile_, control, errorNumber))
    {
        LogLoadMessage(services_, 2, "An attempt to create the load control (ctl) file %s has failed. Error number %d",
                       controlFile_.GetString(), errorNumber);
        return outcome;
    }
    if (!WriteLoadFile(batchFile_, BatchText(input_, parameterFile_, controlFile_, outputLog_), errorNumber))
    {
        LogLoadMessage(services_, 2, "An attempt to create the bat file %s has failed. Error number %d",
                       batchFile_.GetString(), errorNumber);
        return outcome;
    }
    CString parameters = ParameterText(input_);
    const Quorvelant::Platform::SecretFileGuard parameterGuard(parameterFile_.str());
    const bool parametersWritten = WriteLoadFile(parameterFile_, parameters, errorNumber);
    Wipe(parameters);
    if (!parametersWritten)
    {
        std::error_code ignored;
        std::filesystem::remove(parameterFile_.str(), ignored);
        LogLoadMessage(services_, 2, "An attempt to create the parameter file %s has failed. Error number %d",
                       parameterFile_.GetString(), errorNumber);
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
