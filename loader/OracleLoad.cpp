#include "loader/OracleLoad.h"

#include "loader/NativeLoadFiles.h"
#include "platform/CString.h"
#include "platform/SecretFileGuard.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/ScriptValueCheck.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <system_error>
#include <utility>

namespace
{
void Wipe(CString& text)
{
    std::fill(text.str().begin(), text.str().end(), '\0');
    text.Empty();
}
} // namespace

OracleLoad::OracleLoad(const OracleLoadInput& input, NativeLoadServices services)
    : input(input), services(std::move(services))
{
    const CString base =
        NativeLoadBaseName(input.workDirectory, input.jobNumber, input.taskNumber, input.sequence, input.objectName);
    controlFile = base + ".ctl";
    batchFile = base + ".bat";
    parameterFile = base + ".par";
    outputLog = base + ".load.log";
    badFile = base + ".bad";
    auditFile = base + ".aud";
    errorFile = base + ".err";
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
    // The paths stand bare to the interpreter, on a line that runs with delayed expansion. sqlldr's single
    // quotes group nothing for the interpreter or the runtime's argument rules: a path with a blank is one
    // argument only in double quotes, as the SQL Server batch writes it. A single quote in the path would end
    // sqlldr's own quotes, so such a path goes in double quotes too.
    const auto path = [](const CString& text) {
        if (text.FindOneOf(" \t'") >= 0)
        {
            return Quorvelant::EscapeForBatch(text, 1, 0, 0, true);
        }
        return "'" + Quorvelant::EscapeForBatch(text, 0, 1, 1, true) + "'";
    };
    CString text = "@echo off \nsetlocal enabledelayedexpansion\n";
    text += "sqlldr parfile=" + path(parameterFile);
    text += " > NUL control=" + path(controlFile) + " ";
    if (input.headerRow)
    {
        text += "skip=1 ";
    }
    text += "silent=header,feedback log=" + path(outputLog) + "\r\n";
    return text;
}

// The login is one parameter value: blanks, commas and quotes outside double quotes would end it and start
// another parameter, and "/" and "@" in the user would split it. The password always stands in double
// quotes; the user stands bare when it is an ordinary name (as Oracle folds it), else in double quotes. No
// quote of Oracle's can hold a double quote (nor can an Oracle name or password): a value with one is refused
// before, as are control characters and a connect identifier that holds one of the characters that end a value.
CString OracleLoad::ParameterText(const OracleLoadInput& input)
{
    bool ordinary = !input.targetUser.IsEmpty();
    for (int i = 0; i < input.targetUser.GetLength() && ordinary; ++i)
    {
        const auto ch = static_cast<unsigned char>(input.targetUser[i]);
        ordinary = std::isalnum(ch) || ch == '_' || ch == '$' || ch == '#';
    }
    const CString user = ordinary ? input.targetUser : "\"" + input.targetUser + "\"";
    return "userid=" + user + "/\"" + input.targetPassword + "\"@" + input.connectIdentifier + "\n";
}

CString OracleLoad::RefusedParameterText(const OracleLoadInput& input)
{
    Quorvelant::ScriptValueCheck check("the target connection of load table " + input.objectName,
                                       "SQL*Loader parameter file");
    const char* action = "no quote of the login in the SQL*Loader parameter file can hold";
    check.Text("user", input.targetUser);
    check.Without("user", input.targetUser, "\"", action);
    check.Text("password", input.targetPassword);
    check.Without("password", input.targetPassword, "\"", action);
    check.Text("connect identifier", input.connectIdentifier);
    for (const char* text : {" ", "\t", ",", "\"", "'"})
    {
        check.Without("connect identifier", input.connectIdentifier, text,
                      "would end the login and start another parameter in the SQL*Loader parameter file");
    }
    return check.Refusal();
}

CString OracleLoad::RefusedControlText(const OracleLoadInput& input, const CString& badFile)
{
    Quorvelant::ScriptValueCheck check("load table " + input.objectName, "SQL*Loader control file");
    const char* action = "would end its double quotes in the SQL*Loader control file";
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
             {"data file", input.dataFileName}, {"bad file", badFile}})
    {
        check.Text(field, text);
        check.Without(field, text, "\"", action);
    }
    check.Delimiter("file delimiter", input.fileDelimiter);
    check.Without("file delimiter", input.fileDelimiter, "\"", action);
    check.Text("qualified name", input.schemaQualifiedName);
    return check.Refusal();
}

NativeLoadOutcome OracleLoad::Run()
{
    NativeLoadOutcome outcome;
    for (const CString* path : {&batchFile, &auditFile, &errorFile})
    {
        CString refused =
            Quorvelant::RefusedCommandLinePath(*path, "load table " + input.objectName, "the load is not run");
        if (refused.IsEmpty())
        {
            // The batch line runs with delayed expansion.
            Quorvelant::ScriptValueCheck check("load table " + input.objectName, "load batch file");
            check.Without("work file name", *path, "!",
                          "the command interpreter would expand in the load's batch file");
            refused = check.Refusal();
        }
        if (!refused.IsEmpty())
        {
            services.log(refused.GetString(), 2);
            return outcome;
        }
    }
    CString refused = RefusedParameterText(input);
    if (refused.IsEmpty())
    {
        refused = RefusedControlText(input, badFile);
    }
    if (!refused.IsEmpty())
    {
        services.log(refused.GetString(), 2);
        return outcome;
    }
    std::string error;
    const CString control = ControlText(input, badFile);
    if (!WriteLoadFile(controlFile, control, error))
    {
        LogWriteFailure(services, "load control (ctl)", controlFile, error);
        return outcome;
    }
    if (!WriteLoadFile(batchFile, BatchText(input, parameterFile, controlFile, outputLog), error))
    {
        LogWriteFailure(services, "bat", batchFile, error);
        return outcome;
    }
    if (!PrepareOutputFiles(services, {auditFile, errorFile, outputLog, badFile}))
    {
        return outcome;
    }
    CString parameters = ParameterText(input);
    Quorvelant::Platform::SecretFileGuard parameterGuard(parameterFile.str());
    const bool parametersWritten = WriteSecretLoadFile(parameterGuard, parameters, error);
    Wipe(parameters);
    if (!parametersWritten)
    {
        LogWriteFailure(services, "parameter", parameterFile, error);
        return outcome;
    }

    CString commandLine;
    commandLine.Format("\"%s\" >\"%s\" 2>\"%s\"", batchFile.GetString(), auditFile.GetString(), errorFile.GetString());
    const int result = services.runCommand(commandLine.GetString());
    const std::error_code removal = parameterGuard.Remove();
    if (removal)
    {
        LogLoadMessage(services, 1, "The parameter file %s could not be removed: %s", parameterFile.GetString(),
                       removal.message().c_str());
    }

    ReadLoadLog(outputLog, [&](const CString& line) {
        int at = line.Find("Row successfully loaded.");
        if (at < 0)
        {
            at = line.Find("Rows successfully loaded.");
        }
        if (at >= 0)
        {
            TakeRowCount(outcome, line.Left(at));
        }
        services.log(line.GetString(), 3);
    });
    return JudgeLoadResult(services, outcome, result, "Unexpected return when issuing the oracle command.", control);
}
