#include "loader/Db2Load.h"

#include "loader/NativeLoadFiles.h"
#include "platform/SecretFileGuard.h"
#include "scripts/ScriptValueCheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
constexpr const char RowsLoadedPrefix[] = "Number of rows loaded       = ";
constexpr size_t RowsLoadedPrefixLength = sizeof RowsLoadedPrefix - 1;

bool IsYes(const CString& text)
{
    return !text.IsEmpty() && (text[0] == 'Y' || text[0] == 'y');
}
} // namespace

Db2Load::Db2Load(const Db2LoadInput& input, NativeLoadServices services) : input(input), services(std::move(services))
{
    const CString base = NativeLoadBaseName(input.workDirectory, 0, 0, input.sequence, input.objectName);
    commandFile = base + ".ctl";
    messageFile = base + ".loadlog";
    commandLine = "db2cmd -c -w db2 -t -f \"" + commandFile + "\" -r \"" + messageFile + "\"";
}

CString Db2Load::CommandText(const Db2LoadInput& input)
{
    CString text = "CONNECT TO " + input.databaseName;
    if (!input.targetUser.IsEmpty() && !input.targetPassword.IsEmpty())
    {
        text += " USER " + input.targetUser + " USING " + input.targetPassword;
    }
    text += ";\n";
    text += "LOAD CLIENT FROM \"" + input.dataFileName + "\" of del modified by coldel" + input.fileDelimiter;
    CString modifier(input.modifier);
    modifier.MakeUpper();
    if (modifier.Find("TIMESTAMPFORMAT") < 0)
    {
        if (input.sourceIsSqlServer)
        {
            text += " timestampformat=\"YYYY-MM-DD HH:MM:SS.UUU\"";
        }
        else if (input.sourceIsOracle)
        {
            text += " timestampformat=\"YYYY-MM-DD HH:MM:SS\"";
        }
        else
        {
            text += " timestampformat=\"YYYY-MM-DD HH:MM:SS.UUUUUU\"";
        }
        if (!modifier.IsEmpty())
        {
            text += ",";
        }
    }
    if (!modifier.IsEmpty())
    {
        text += " " + modifier;
    }
    text += "\n";
    const bool byPosition = input.loadStatement.IsEmpty() && IsYes(input.transformInd);
    if (byPosition)
    {
        text += " method P (" + input.loadColumnNames + ")\n";
    }
    text += " INSERT INTO " + input.objectSchema + "." + input.objectName;
    if (byPosition)
    {
        text += "(" + input.loaderFieldList + ")";
    }
    text += " NONRECOVERABLE;\n";
    text += "QUIT;\n";
    return text;
}

NativeLoadOutcome Db2Load::Run()
{
    NativeLoadOutcome outcome;
    for (const CString* path : {&commandFile, &messageFile})
    {
        const CString refused =
            Quorvelant::RefusedCommandLinePath(*path, "load table " + input.objectName, "the load is not run");
        if (!refused.IsEmpty())
        {
            services.log(refused.GetString(), 2);
            return outcome;
        }
    }
    std::string error;
    if (!PrepareOutputFiles(services, {messageFile}))
    {
        return outcome;
    }
    CString text = CommandText(input);
    const Quorvelant::Platform::SecretFileGuard commandGuard(commandFile.str());
    const bool written = WriteLoadFile(commandFile, text, error);
    std::fill(text.str().begin(), text.str().end(), '\0');
    std::error_code removal;
    if (!written)
    {
        std::filesystem::remove(commandFile.str(), removal);
        LogWriteFailure(services, "load control (ctl)", commandFile, error);
        return outcome;
    }
    const int result = services.runCommand(commandLine.GetString());
    // The file holds the password: it goes as soon as the processor has read it.
    std::filesystem::remove(commandFile.str(), removal);
    if (removal)
    {
        LogLoadMessage(services, 1, "The command file %s could not be removed: %s", commandFile.GetString(),
                       removal.message().c_str());
    }

    ReadLoadLog(messageFile, [&](const CString& line) {
        if (line.GetLength() >= 24 && std::strncmp(line.GetString(), RowsLoadedPrefix, RowsLoadedPrefixLength) == 0)
        {
            TakeRowCount(outcome, line.Mid(static_cast<int>(RowsLoadedPrefixLength)));
        }
        services.log(line.GetString(), 3);
    });
    return JudgeLoadResult(services, outcome, result, "Unexpected return when issuing the db2 command.", commandLine);
}
