/*
 * Builds and runs a DB2 native load. The constructor fixes the command, message, output and error
 * file names and the command line; CommandText writes the CONNECT, LOAD CLIENT and QUIT
 * statements; RefusedText rejects values that could not stand in that file. Run checks paths and
 * values before anything is written, then prepares the output files and writes the command file
 * readable by its owner only. It then runs the processor, removes the command file, and passes
 * every line of the three result files to the log, taking the loaded row count from the message
 * file.
 */
#include "loader/Db2Load.h"

#include "loader/NativeLoadFiles.h"
#include "platform/SecretFileGuard.h"
#include "scripts/ScriptValueCheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <system_error>
#include <utility>

namespace
{
// The row-count line of the processor's message file; its length is taken without the terminating
// zero.
constexpr const char RowsLoadedPrefix[] = "Number of rows loaded       = ";
constexpr size_t RowsLoadedPrefixLength = sizeof RowsLoadedPrefix - 1;

// Any text starting with "Y" or "y" counts as yes; an empty text is no.
bool IsYes(const CString& text)
{
    return !text.IsEmpty() && (text[0] == 'Y' || text[0] == 'y');
}

// The processor runs the file with -t: a statement ends at the first ";" outside a quoted string, and one that
// starts with "!" goes to the operating system. A login of letters, digits and "_#$@." stands bare; any other
// is written as a string in single quotes with each quote doubled, the processor's form for a login with
// other characters, so that ";", "!", blanks and "--" in it stay data. A control character is refused before.
CString LoginText(const CString& value)
{
    // An empty text never stands bare, so it is written as two single quotes.
    bool bare = !value.IsEmpty();
    for (int i = 0; i < value.GetLength() && bare; ++i)
    {
        const auto ch = static_cast<unsigned char>(value[i]);
        bare = std::isalnum(ch) || std::strchr("_#$@.", ch) != nullptr;
    }
    if (bare)
    {
        return value;
    }
    CString text(value);
    // Example: o'b is written as 'o''b', and a;b as 'a;b'.
    text.Replace("'", "''");
    return "'" + text + "'";
}
} // namespace

Db2Load::Db2Load(const Db2LoadInput& input, NativeLoadServices services) : input(input), services(std::move(services))
{
    // All four files share one base name and differ only in extension.
    const CString base = NativeLoadBaseName(input.workDirectory, 0, 0, input.sequence, input.objectName);
    commandFile = base + ".ctl";
    messageFile = base + ".loadlog";
    outputFile = base + ".aud";
    errorFile = base + ".err";
    // The processor's own output goes to the run's files, never ahead of the run's status on standard output.
    commandLine = "db2cmd -c -w db2 -t -f \"" + commandFile + "\" -r \"" + messageFile + "\" >\"" + outputFile
                  + "\" 2>\"" + errorFile + "\"";
}

CString Db2Load::CommandText(const Db2LoadInput& input)
{
    CString text = "CONNECT TO " + input.databaseName;
    // Unless both a user and a password are given, the CONNECT names only the database.
    if (!input.targetUser.IsEmpty() && !input.targetPassword.IsEmpty())
    {
        text += " USER " + LoginText(input.targetUser) + " USING " + LoginText(input.targetPassword);
    }
    text += ";\n";
    text += "LOAD CLIENT FROM \"" + input.dataFileName + "\" of del modified by coldel" + input.fileDelimiter;
    CString modifier(input.modifier);
    modifier.MakeUpper();
    // The caller's modifier is compared upper-cased, and it is also written upper-cased.
    if (modifier.Find("TIMESTAMPFORMAT") < 0)
    {
        // The default timestamp format follows the source: milliseconds for SQL Server, whole
        // seconds for Oracle, microseconds for any other.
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
        // The comma joins the default format to the caller's modifier that follows it.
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
    // Columns are loaded by position only when there is no load statement of its own and the
    // transform indicator is yes; then both the column positions and the field list are written.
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

CString Db2Load::RefusedText(const Db2LoadInput& input)
{
    // The login is checked apart from the other texts, with a message naming the target
    // connection.
    Quorvelant::ScriptValueCheck login("the target connection of load table " + input.objectName, "DB2 command file");
    login.Text("user", input.targetUser);
    login.Text("password", input.targetPassword);
    if (!login.Passed())
    {
        return login.Refusal();
    }
    // The texts that stand bare in a statement: a ";" would end it there and start one of the rest.
    Quorvelant::ScriptValueCheck check("load table " + input.objectName, "DB2 command file");
    const char* action = "would end a statement of the DB2 command processor";
    for (const auto& [field, text] :
         std::initializer_list<std::pair<const char*, const CString&>>{{"database name", input.databaseName},
                                                                       {"schema", input.objectSchema},
                                                                       {"name", input.objectName},
                                                                       {"modifier", input.modifier},
                                                                       {"column positions", input.loadColumnNames},
                                                                       {"field list", input.loaderFieldList}})
    {
        check.Text(field, text);
        check.Without(field, text, ";", action);
    }
    // The delimiter follows "coldel" directly, so a ";" there would end the LOAD statement too.
    check.Delimiter("file delimiter", input.fileDelimiter);
    check.Without("file delimiter", input.fileDelimiter, ";", action);
    check.Text("data file", input.dataFileName);
    // The data file name stands in double quotes, so a quote inside it would close them early.
    check.Without("data file", input.dataFileName, "\"", "would end its double quotes in the DB2 command file");
    return check.Refusal();
}

NativeLoadOutcome Db2Load::Run()
{
    NativeLoadOutcome outcome;
    // Each path is checked before anything is written or run; the first refused one stops the load
    // with an empty outcome.
    for (const CString* path : {&commandFile, &messageFile, &outputFile, &errorFile})
    {
        const CString refused =
            Quorvelant::RefusedCommandLinePath(*path, "load table " + input.objectName, "the load is not run");
        if (!refused.IsEmpty())
        {
            services.log(refused.GetString(), 2);
            return outcome;
        }
    }
    const CString refused = RefusedText(input);
    if (!refused.IsEmpty())
    {
        services.log(refused.GetString(), 2);
        return outcome;
    }
    std::string error;
    // The output files are prepared before the command file exists, so a failure here leaves no
    // file holding the password.
    if (!PrepareOutputFiles(services, {messageFile, outputFile, errorFile}))
    {
        return outcome;
    }
    CString text = CommandText(input);
    Quorvelant::Platform::SecretFileGuard commandGuard(commandFile.str());
    const bool written = WriteSecretLoadFile(commandGuard, text, error);
    // The command text holds the password in clear; it is zeroed as soon as the file has it,
    // whether or not the write succeeded.
    std::fill(text.str().begin(), text.str().end(), '\0');
    if (!written)
    {
        LogWriteFailure(services, "load control (ctl)", commandFile, error);
        return outcome;
    }
    const int result = services.runCommand(commandLine.GetString());
    // The file holds the password: it goes as soon as the processor has read it.
    const std::error_code removal = commandGuard.Remove();
    // A file that could not be removed is reported, but the load still goes on to read its
    // results.
    if (removal)
    {
        LogLoadMessage(services, 1, "The command file %s could not be removed: %s", commandFile.GetString(),
                       removal.message().c_str());
    }

    // Every message line goes to the log; a line starting with the row prefix also sets the row
    // count from the text after it.
    ReadLoadLog(messageFile, [&](const CString& line) {
        if (line.GetLength() >= 24 && std::strncmp(line.GetString(), RowsLoadedPrefix, RowsLoadedPrefixLength) == 0)
        {
            TakeRowCount(outcome, line.Mid(static_cast<int>(RowsLoadedPrefixLength)));
        }
        services.log(line.GetString(), 3);
    });
    for (const CString* output : {&outputFile, &errorFile})
    {
        ReadLoadLog(*output, [&](const CString& line) { services.log(line.GetString(), 3); });
    }
    // The outcome is then settled from the processor's return code, together with any row count
    // read above.
    return JudgeLoadResult(services, outcome, result, "Unexpected return when issuing the db2 command.", commandLine);
}
