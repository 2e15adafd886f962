/*
 * Builds the texts of a Teradata load: the FastLoad and MultiLoad scripts, the logon lines and
 * batch line of a local run, and the command line of a run on a Unix host. The builders place
 * names, the data file and the delimiter into the texts as they are, while RefusedText keeps
 * semicolons and the relevant quotes out of them. So RefusedText runs before any script is built.
 * Here only the logon values and the batch and shell arguments get quoting. The unixLoad form logs
 * on through $DSS_USER and $DSS_PWD; the local form instead gets LocalLogonText's lines ahead of
 * it on the utility's input.
 */
#include "loader/TeradataLoadScripts.h"

#include "scripts/EscapeForBatch.h"
#include "scripts/FormatUnixVariableValue.h"
#include "scripts/ScriptValueCheck.h"

#include <initializer_list>
#include <utility>

namespace
{
// Example: "stage" and "lt_sales_e1" give "stage.lt_sales_e1".
CString Qualified(const CString& database, const CString& name)
{
    return database + "." + name;
}

// A value of the logon in the utility's double quotes, each double quote doubled.
CString LogonValue(const CString& value)
{
    // Example: a password ab"c becomes "ab""c", so a quote inside cannot end the value.
    CString text(value);
    text.Replace("\"", "\"\"");
    return "\"" + text + "\"";
}

} // namespace

CString TeradataLoadScripts::FastLoadScript(const TeradataScriptInput& input, bool unixLoad)
{
    const CString e1 = Qualified(input.tempDatabase, input.shortName + "_e1");
    const CString e2 = Qualified(input.tempDatabase, input.shortName + "_e2");
    const CString target = Qualified(input.database, input.objectName);
    CString text;
    if (unixLoad)
    {
        // The host supplies the login through its own variables.
        text += "LOGON " + input.logonId + "/$DSS_USER,$DSS_PWD;\r\n\r\n";
    }
    text += "DROP TABLE " + e1 + ";\r\n";
    text += "DROP TABLE " + e2 + ";\r\n\r\n";
    text += "SET RECORD VARTEXT \"" + input.fileDelimiter + "\";\r\n\r\n";
    // RECORD 2 starts reading at the file's second record, which skips the header.
    if (input.headerRow)
    {
        text += "RECORD 2;\r\n\r\n";
    }
    text += "DEFINE\r\n  " + input.columnDefinitions + "\r\n";
    text += "file=" + input.dataFileName + ";\r\n";
    text += "\r\nSHOW;\r\n\r\n";
    text += "BEGIN LOADING " + target + " ERRORFILES " + e1 + ", " + e2 + ";\r\n\r\n";
    text += "INSERT INTO " + target + "\r\n( " + input.loaderFieldList + "\r\n)\r\nVALUES\r\n( " + input.insertValues
            + "\r\n);\r\n\r\nEND LOADING;\r\n\r\nLOGOFF;\r\n";
    return text;
}

CString TeradataLoadScripts::MultiLoadScript(const TeradataScriptInput& input, bool unixLoad)
{
    const CString target = Qualified(input.database, input.objectName);
    // MultiLoad's tables take ET_, UV_ and WT_ before the short name; the _e1 name serves as its
    // log table, both here and in LocalLogonText.
    const CString errorTable = input.tempDatabase + ".ET_" + input.shortName;
    const CString uvTable = input.tempDatabase + ".UV_" + input.shortName;
    const CString workTable = input.tempDatabase + ".WT_" + input.shortName;
    CString text;
    // The host form carries the log table and logon at its head. The local form has neither, since
    // LocalLogonText's lines reach the utility first.
    if (unixLoad)
    {
        text += ".Logtable " + Qualified(input.tempDatabase, input.shortName + "_e1") + ";\n";
        text += ".Logon " + input.logonId + "/$DSS_USER,$DSS_PWD;\n\n";
    }
    text += "DROP TABLE " + errorTable + ";\n";
    text += "DROP TABLE " + uvTable + ";\n";
    text += "DROP TABLE " + workTable + ";\n\n";
    text += ".Begin Import Mload tables " + target + "\n ";
    text += " Worktables " + workTable + "\n ";
    // The 14 blanks put the second error table under the first.
    text += " Errortables " + errorTable + "\n" + CString(' ', 14) + uvTable + ";\n\n";
    text += ".Layout Transaction;\n" + input.fieldLayout + ";\n\n.DML Label Inserts;\n";
    text +=
        "INSERT INTO " + target + "\n( " + input.loaderFieldList + "\n)\nVALUES\n(" + input.insertValues + "\n);\n\n";
    // The data file stands in single quotes here, which is why RefusedText refuses a single quote
    // in it.
    text += ".Import Infile '" + input.dataFileName + "'\n  Format Vartext '" + input.fileDelimiter + "'";
    if (input.headerRow)
    {
        text += "\n  From 2";
    }
    text += "\n  Layout Transaction\n  Apply Inserts;\n\n.End Mload;\n\n.Logoff;\n";
    return text;
}

CString TeradataLoadScripts::LocalLogonText(const TeradataScriptInput& input, const CString& password, bool multiLoad)
{
    CString text;
    if (multiLoad)
    {
        text += ".Logtable " + Qualified(input.tempDatabase, input.shortName + "_e1") + ";\r\n";
    }
    // User and password go in LogonValue's double quotes; the logon identifier stands bare, with
    // semicolons refused by RefusedText.
    text += "LOGON " + input.logonId + "/" + LogonValue(input.targetUser) + "," + LogonValue(password) + ";\r\n";
    return text;
}

CString TeradataLoadScripts::LocalBatchText(const TeradataScriptInput& input, bool multiLoad, const CString& logonFile,
                                            const CString& controlFile)
{
    // Each text as data in its place of the batch line: the paths inside their quotes, the session counts as
    // bare arguments.
    const auto quoted = [](const CString& path) { return Quorvelant::EscapeForBatch(path, 2, 0, 0, false); };
    const auto argument = [](const CString& text) { return Quorvelant::EscapeForBatch(text, 0, 0, 0, false); };
    // Example with plain paths: (type "a.logon" && type "a.ctl") | fastload -N 1 -M 8, so the
    // utility reads the logon lines first and the script after them.
    CString text = "@echo off \n(type \"" + quoted(logonFile) + "\" && type \"" + quoted(controlFile) + "\") | ";
    text += multiLoad ? "mload -b  " : "fastload ";
    text += "-N " + argument(input.minSessions) + " -M " + argument(input.maxSessions);
    if (input.utf8DataFile)
    {
        text += " -c utf8 ";
    }
    return text + "\r\n";
}

CString TeradataLoadScripts::UnixCommandLine(const TeradataScriptInput& input, bool multiLoad,
                                             const CString& controlFile, const CString& auditFile,
                                             const CString& errorFile)
{
    // A shell line on the host: each text one word of data (ordinary names and counts keep their form).
    const auto word = [](const CString& text) { return Quorvelant::QuoteForShellWhereNeeded(text); };
    // Example: counts 1 and 8 with control file C:\w\zmx_t_7.ctl give fastload -N 1 -M 8 <
    // ${WORK_DIR}/zmx_t_7.ctl, followed by the audit and error redirections.
    CString text = multiLoad ? "mload -b  " : "fastload ";
    text += "-N " + word(input.minSessions) + " -M " + word(input.maxSessions);
    text += " < ${WORK_DIR}/" + word(FileNameOf(controlFile));
    text += " > ${WORK_DIR}/" + word(FileNameOf(auditFile));
    text += " 2> ${WORK_DIR}/" + word(FileNameOf(errorFile));
    return text;
}

CString TeradataLoadScripts::WithDataDirectoryToken(const CString& script, const CString& dataFileName)
{
    // An empty name would match at 0, so it counts as not found. Only the first occurrence is
    // replaced: file=/data/in.csv; becomes file=[DATA_DIR]/in.csv;.
    const int at = dataFileName.IsEmpty() ? -1 : script.Find(dataFileName.GetString());
    if (at < 0)
    {
        return script;
    }
    return script.Left(at) + "[DATA_DIR]/" + FileNameOf(dataFileName) + script.Mid(at + dataFileName.GetLength());
}

CString TeradataLoadScripts::FileNameOf(const CString& path)
{
    // FindOneOf only tests whether a separator exists; find_last_of then finds the last of either
    // kind. So C:\w/x\y.ctl gives y.ctl, and a path with no separator comes back whole.
    return path.Mid(path.FindOneOf("/\\") < 0 ? 0 : static_cast<int>(path.str().find_last_of("/\\")) + 1);
}

CString TeradataLoadScripts::RefusedText(const TeradataScriptInput& input, const CString& owner)
{
    Quorvelant::ScriptValueCheck check(owner, "Teradata load script");
    // The names and the data file stand bare in the utilities' statements (MultiLoad's file in single
    // quotes), and the delimiter in FastLoad's double and MultiLoad's single quotes: a ";" would end the
    // statement and start one of the rest (".OS" runs a system command), a quote would end its quotes.
    const char* ends = "would end a statement of the Teradata load script";
    const char* quote = "would end its quotes in the Teradata load script";
    // The checks run in this order, so when several fields fail, the first failing field in this
    // order is the one named.
    for (const auto& [field, text] :
         std::initializer_list<std::pair<const char*, const CString&>>{{"temporary database", input.tempDatabase},
                                                                       {"short name", input.shortName},
                                                                       {"database", input.database},
                                                                       {"name", input.objectName},
                                                                       {"data file", input.dataFileName},
                                                                       {"logon identifier", input.logonId}})
    {
        check.Text(field, text);
        check.Without(field, text, ";", ends);
    }
    // Only the data file and the delimiter need quote checks, since no other name stands inside
    // quotes.
    check.Without("data file", input.dataFileName, "'", quote);
    check.Delimiter("file delimiter", input.fileDelimiter);
    check.Without("file delimiter", input.fileDelimiter, "\"", quote);
    check.Without("file delimiter", input.fileDelimiter, "'", quote);
    // The user and the session counts get only the general check: LogonValue doubles the user's
    // quotes, and the counts are escaped as batch and shell arguments.
    check.Text("target user", input.targetUser);
    check.Text("minimum session count", input.minSessions);
    check.Text("maximum session count", input.maxSessions);
    return check.Refusal();
}
