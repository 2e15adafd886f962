/*
 * Generates a Windows batch script that exports a table through sqlcmd. Generate builds the data,
 * control, audit and trigger paths, then refuses repository texts that ScriptValueCheck rejects
 * for their places in the script. It then emits a header, variable setup that prefers ZMX_
 * environment variables over repository defaults, echo lines that write a SELECT into a control
 * file, the sqlcmd run, an optional compress step and an optional trigger-file step.
 * BuildExportSelect loads the column list when it is not yet valid and shapes the columns into a
 * delimited or fixed-width SELECT. Each refusal leaves its message in errorText.
 */
#include "loader/PdwExportScript.h"

#include "metadata/CZmxMetaCom.h"
#include "metadata/records/structZmxConnection.h"
#include "metadata/records/structZmxExportInfo.h"
#include "metadata/records/structZmxObject.h"
#include "scripts/BatchScriptBlocks.h"
#include "scripts/BatchTextEscapes.h"
#include "scripts/EnsureTrailingPathSeparator.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/ExpandCharCodes.h"
#include "scripts/GetColumnDisplayWidth.h"
#include "scripts/ScriptValueCheck.h"

#include <climits>

using namespace Quorvelant;

namespace
{
// A text echoed bare into the control file, with delayed expansion on; parentheses stay.
CString EscapeEchoed(const CString& text)
{
    return EscapeForBatch(text, 0, 1, 1, true);
}

// A text inside double quotes that the line already has, with delayed expansion on.
CString EscapeQuoted(const CString& text)
{
    return EscapeForBatch(text, 2, 0, 0, true);
}

// A repository text as the bare value of a SET or as arguments of a program; a closing parenthesis is
// escaped too, for the texts that stand inside a bracketed block (the sqlcmd options among them).
CString Bare(const CString& text)
{
    return EscapeBatchBare(text, true);
}

// The banner line that frames the script header and every section title.
const CString Rule = "REM " + CString('*', 58);

int ReplaceCounted(CString& text, const char* from, const char* to)
{
    // The count of replacements is what PatternToBatchPath adds up to learn whether any date or
    // time variable went into the path.
    return text.Replace(from, to);
}

// The folder and a file-name pattern with "$" tokens as a quoted batch path over the script's SEQUENCE and
// date and time variables; true when a date or time variable is used.
bool PatternToBatchPath(const CString& folder, const CString& pattern, CString& target)
{
    // Escaping comes first, so the "%NAME%" variables that the tokens become are not escaped away
    // afterwards.
    CString converted = EscapeQuoted(pattern);
    int dateTimeCount = 0;
    int first = converted.Find('$');
    while (first >= 0)
    {
        const int second = converted.Find('$', first + 1);
        if (second < 0)
            break;
        // For "exp_$YYYYMMDD$.dat" (a pattern that escaping leaves as it is), the token is
        // "YYYYMMDD". "YY" gives "%YY%%YY%MMDD" (count 2), folding to "%YYYY%" takes one back (1),
        // and "MM" and "DD" add two more (3). The result is "%YYYY%%MM%%DD%".
        CString token = converted.Mid(first + 1, second - first - 1);
        if (token.IsEmpty())
        {
            // "$$" stands for one literal "$".
            token = "$";
        }
        else
        {
            // SEQUENCE is not counted: the script sets it in both of its branches, so it needs no
            // date and time block.
            ReplaceCounted(token, "SEQUENCE", "%SEQUENCE%");
            dateTimeCount += ReplaceCounted(token, "YY", "%YY%");
            dateTimeCount -= ReplaceCounted(token, "%YY%%YY%", "%YYYY%");
            dateTimeCount += ReplaceCounted(token, "MM", "%MM%");
            dateTimeCount += ReplaceCounted(token, "DD", "%DD%");
            dateTimeCount += ReplaceCounted(token, "HH", "%HH%");
            dateTimeCount += ReplaceCounted(token, "MI", "%MI%");
            dateTimeCount += ReplaceCounted(token, "SS", "%SS%");
        }
        // An unmatched single "$" ends the loop at the check above and stays in the path as it is.
        converted = converted.Left(first) + token + converted.Mid(second + 1);
        // The search resumes after the inserted token, so a literal "$" from "$$" or the token's
        // own text is never taken as the start of a new token.
        first = converted.Find('$', first + token.GetLength());
    }
    target = "\"" + EscapeQuoted(folder) + converted + "\"";
    return dateTimeCount != 0;
}

// A text inside a SQL string literal.
CString SqlLiteralText(CString text)
{
    // Doubles each single quote, so "O'Hara" becomes "O''Hara" inside '...'.
    text.Replace("'", "''");
    return text;
}

// An echo line that writes one SELECT line into the control file. Percent signs stay doubled, so that a
// literal "%" of the SELECT reaches the file; only the script's own table variable is expanded.
CString EchoIntoControlFile(const CString& line)
{
    CString escaped = EscapeEchoed(line);
    // After escaping, the SELECT's "FROM %EXP_TABLE%" reads "%%EXP_TABLE%%". Restoring it lets the
    // running script put its own EXP_TABLE value into the control file.
    escaped.Replace("%%EXP_TABLE%%", "%EXP_TABLE%");
    // Each echo appends, so a line that truncates %FILECTL% with ">" must come before the first of
    // these.
    return "echo " + escaped + " >> %FILECTL%";
}

void AppendSection(std::vector<CString>& lines, const char* banner)
{
    lines.push_back("REM");
    lines.push_back(Rule);
    lines.push_back(banner);
    lines.push_back(Rule);
}

CString SqlcmdLine(const char* authentication, const CString& options)
{
    CString line;
    // The sqlcmd options: -h-1 drops column headers, -s"" leaves no separator between columns,
    // -w10000 allows wide rows, and -b makes a SQL error set a nonzero errorlevel for the check
    // that follows. The SELECT comes from %FILECTL% and its rows go to %EXP_FILE%. The options
    // follow -o with their own leading blank, and sqlcmd's messages are appended to the audit
    // file.
    line.Format(
        "    sqlcmd -S %%SERVER%% %s -d %%DATABASE%% -h-1 -s\"\" -w10000 -b -i %%FILECTL%% -o %%EXP_FILE%%%s >> "
        "%%FILEAUD%%",
        authentication, options.GetString());
    return line;
}

CString TriggerSqlcmdLine(const char* authentication)
{
    CString line;
    // The same run for the trigger file, with -I turning on quoted identifiers and the rows going
    // to %EXP_TRIGGER%.
    line.Format("    sqlcmd -S %%SERVER%% -I %s -d %%DATABASE%% -h-1 -s\"\" -w10000 -b -i %%FILECTL%% -o "
                "%%EXP_TRIGGER%% >> %%FILEAUD%%",
                authentication);
    return line;
}

// Windows authentication when no password is given, else the user with the password in SQLCMDPASSWORD.
void AppendAuthenticatedRun(std::vector<CString>& lines, const CString& withIntegrated, const CString& withUser)
{
    // "!ZMX_PWD!" is expanded late, so a password holding batch characters is not parsed as part
    // of the IF line. An empty password leaves "x == x", which chooses the first branch.
    lines.push_back("IF x!ZMX_PWD! == x (");
    lines.push_back(withIntegrated);
    lines.push_back(") ELSE (");
    lines.push_back(withUser);
    lines.push_back(")");
}
} // namespace

// A given column list is copied, so BuildExportSelect can fill or reuse it without touching the
// caller's list. Otherwise a fresh list is made, which BuildExportSelect loads from the repository
// when it is not valid.
PdwExportScript::PdwExportScript(CZmxMetaCom& metaCom, const CString& generatedBy, const CString& generatedFor,
                                 const CString& author, const CString& exportTable, int sequence,
                                 const structZmxObject& exportObject, const structZmxExportInfo& exportInfo,
                                 const structZmxConnection& exportSourceConnection,
                                 const structZmxConnection& exportConnection,
                                 const std::unique_ptr<structZmxColumnList>& columnList)
    : generatedBy(generatedBy), generatedFor(generatedFor), author(author), exportTable(exportTable), metaCom(metaCom),
      columnList(columnList ? std::make_unique<structZmxColumnList>(*columnList) : CreateColumnList()),
      sequence(sequence), exportObject(exportObject), exportInfo(exportInfo),
      exportSourceConnection(exportSourceConnection), exportConnection(exportConnection)
{
}

bool PdwExportScript::Generate(std::vector<CString>& lines)
{
    const CString& workDir = exportConnection.workDir;
    CString controlFile, auditFile;
    // With work folder "C:\work\", table "sales" and sequence 7, this gives
    // "C:\work\zmx_sales7.ctl".
    controlFile.Format("%szmx_%s%d.ctl", workDir.GetString(), exportInfo.tableName.GetString(), sequence);
    auditFile.Format("%szmx_%s%d.aud", workDir.GetString(), exportInfo.tableName.GetString(), sequence);

    const CString dataDirectory = WithTrailingChar(exportInfo.filePath, '\\', true);
    CString exportFile;
    bool usesDateTime = false;
    // Without a file name, the default "zmx<sequence>.dat" stands unquoted in the data folder, or
    // in the work folder when no data folder is given. A named pattern becomes a quoted path that
    // may need the date and time variables.
    if (exportInfo.fileName.IsEmpty())
        exportFile.Format("%szmx%d.dat", Bare(dataDirectory.IsEmpty() ? workDir : dataDirectory).GetString(), sequence);
    else
        usesDateTime =
            PatternToBatchPath(dataDirectory.IsEmpty() ? workDir : dataDirectory, exportInfo.fileName, exportFile);

    const CString triggerDirectory = WithTrailingChar(exportInfo.triggerPath, '\\', true);
    CString triggerFile;
    // A trigger file exists only when a trigger name or trigger folder is given. Without a name it
    // takes the same default name as the export file, which the comparison below catches when the
    // folders match.
    if (exportInfo.triggerName.IsEmpty())
    {
        if (!triggerDirectory.IsEmpty())
            triggerFile.Format("%szmx%d.dat", Bare(triggerDirectory).GetString(), sequence);
    }
    else if (PatternToBatchPath(triggerDirectory.IsEmpty() ? workDir : triggerDirectory, exportInfo.triggerName,
                                triggerFile))
    {
        usesDateTime = true;
    }
    // The check runs before any line is emitted. On the later failures, lines already holds the
    // part written so far.
    if (!RefuseUnsafeTexts())
        return false;
    if (!triggerFile.IsEmpty() && triggerFile == exportFile)
    {
        // The trigger step would overwrite the export it announces.
        errorText = "The trigger file of export " + exportInfo.tableName + " is its export file " + exportFile
                    + ": give the trigger file another name or folder.";
        return false;
    }

    // The parameters are escaped before the export file, a batch text already, takes the place of its token.
    CString compressParameters = Bare(exportInfo.compressParam);
    if (exportInfo.compressInd == 'Y' && !compressParameters.IsEmpty())
        compressParameters.Replace("$EXPFILE$", exportFile);
    // sqlcmd's -S takes "server,port", for example "db01,1433".
    CString defaultServer;
    defaultServer.Format("%s,%s", exportSourceConnection.attributes.dbServer.GetString(),
                         exportSourceConnection.attributes.dbPort.GetString());
    const CString compressProgram =
        "\"" + EscapeQuoted(WithTrailingChar(exportInfo.compressPath, '\\', true) + exportInfo.compressName) + "\"";

    lines.push_back("@echo off");
    lines.push_back("setlocal enabledelayedexpansion");
    lines.push_back("setlocal enableextensions");
    lines.push_back(Rule);
    lines.push_back("REM ***** Description    :    Export of " + EscapeBatchRemark(exportTable));
    lines.push_back("REM ***** Generated by   :    " + EscapeBatchRemark(generatedBy));
    if (!generatedFor.IsEmpty())
        lines.push_back("REM ***** Generated for  :    " + EscapeBatchRemark(generatedFor));
    if (!author.IsEmpty())
        lines.push_back("REM ***** Author         :    " + EscapeBatchRemark(author));
    lines.push_back(Rule);
    lines.push_back("REM ***** Notes / History");
    lines.push_back("REM *****");
    lines.push_back("REM *****");
    lines.push_back(Rule);
    for (const char* note : {
             "REM ***** NOTE: The following environment variables will be set",
             "REM ***** ZMX_EXP_NAME = the export object name",
             "REM ***** ZMX_EXP_TABLE = the export table name including database and schema",
             "REM ***** ZMX_SEQUENCE = a unique sequence number for the scheduler",
             "REM ***** ZMX_WORKDIR = the work directory defined in the connection",
             "REM ***** ZMX_BINDIR = the directory of the executable running this script",
             "REM ***** ZMX_SCHEDLOG = the directory and file name of the scheduler",
             "REM ***** ZMX_SERVER = the server defined in the connection",
             "REM ***** ZMX_DATABASE = the database defined in the connection",
             "REM ***** ZMX_USER = the dss user defined in the connection",
             "REM ***** ZMX_PWD = the dss password defined in the connection",
             "REM ***** ZMX_PARAMnnn = Any parameters that start with the export",
             "REM ***** object name. For example: A object called exp_abc has a ",
             "REM ***** parameter called exp_abc_server defined. In this case",
             "REM ***** a variable called ZMX_PARAM_SERVER will be created",
         })
        lines.push_back(note);
    lines.push_back(Rule);
    lines.push_back("");
    // The date and time block is emitted only when a pattern path refers to %YY%, %MM% and the
    // other variables that it sets.
    if (usesDateTime)
    {
        AppendSection(lines, "REM ***** S E T   D A T E   T I M E   V A R I A B L E S  *****");
        AppendBatchDateFormatDetection(lines);
        lines.push_back(
            "REM Store the current date/time into the %DATETIME% variable, and determine the hour into %HH%.");
        AppendBatchDateTimeCapture(lines);
        lines.push_back("");
    }
    // Each ZMX_ variable given by the scheduler overrides the repository default written after
    // "else".
    lines.push_back("if defined ZMX_EXP_NAME (SET EXP_NAME=%ZMX_EXP_NAME%) else SET EXP_NAME="
                    + Bare(exportInfo.tableName));
    lines.push_back("if defined ZMX_EXP_TABLE (SET EXP_TABLE=%ZMX_EXP_TABLE%) else SET EXP_TABLE=" + Bare(exportTable));
    lines.push_back("if defined ZMX_SERVER (SET SERVER=%ZMX_SERVER%) else SET SERVER=" + Bare(defaultServer));
    lines.push_back("if defined ZMX_DATABASE (SET DATABASE=%ZMX_DATABASE%) else SET DATABASE="
                    + Bare(exportSourceConnection.databaseId));
    // Without ZMX_USER both the user and SQLCMDPASSWORD stay empty, and the run falls to Windows
    // authentication whenever ZMX_PWD is empty.
    lines.push_back("if defined ZMX_USER (SET USER=%ZMX_USER%) else SET USER=");
    // The delayed "!ZMX_PWD!" keeps the password's characters from being parsed on this line.
    // sqlcmd reads the password from this variable, so it never appears on the sqlcmd command
    // line.
    lines.push_back("if defined ZMX_USER (SET SQLCMDPASSWORD=!ZMX_PWD!) else SET SQLCMDPASSWORD=");
    // The control and audit names are built from the environment only when both the work folder
    // and the sequence are given. Otherwise both fall back to the names fixed at generation time.
    lines.push_back("if defined ZMX_WORKDIR (SET WORKDIR=%ZMX_WORKDIR%) else goto LABEL_FILE_DEFAULT");
    lines.push_back("if defined ZMX_SEQUENCE (SET SEQUENCE=%ZMX_SEQUENCE%) else goto LABEL_FILE_DEFAULT");
    lines.push_back("SET FILECTL=\"%WORKDIR%\\zmx_%EXP_NAME%%SEQUENCE%.ctl\"");
    lines.push_back("SET FILEAUD=\"%WORKDIR%\\zmx_%EXP_NAME%%SEQUENCE%.aud\"");
    lines.push_back("goto LABEL_EXPORT");
    lines.push_back("");
    lines.push_back(":LABEL_FILE_DEFAULT");
    lines.push_back("SET FILECTL=" + Bare(controlFile));
    lines.push_back("SET FILEAUD=" + Bare(auditFile));
    CString sequenceLine;
    // The default branch also sets SEQUENCE, which the %SEQUENCE% tokens of a pattern path expand.
    sequenceLine.Format("SET SEQUENCE=%d", sequence);
    lines.push_back(sequenceLine);
    lines.push_back("");
    lines.push_back(":LABEL_EXPORT");
    // exportFile is already batch text, either escaped bare or quoted, so it goes in without
    // further escaping.
    lines.push_back("SET EXP_FILE=" + exportFile);
    if (!triggerFile.IsEmpty())
        lines.push_back("SET EXP_TRIGGER=" + triggerFile);
    // RESULT_CODE and RESULT_MSG are what the exit section reports when every step passed.
    lines.push_back("SET /A RESULT_CODE=1");
    lines.push_back("SET RESULT_MSG=Export script Completed");
    lines.push_back("ECHO Export of %EXP_TABLE% to %EXP_FILE% > %FILEAUD%");
    AppendSection(lines, "REM ********  B U I L D   C O N T R O L   F I L E  ***********");
    if (exportInfo.exportRoutine != "sqlcmd")
    {
        errorText = "Only sqlcmd is supported as an export routine for PDW";
        return false;
    }
    const std::vector<CString> select = BuildExportSelect(exportInfo);
    if (select.empty())
        return false;
    // ">" creates or empties the control file, and the echo lines that follow append the SELECT to
    // it.
    lines.push_back("echo -- Generated sqlcmd control file > %FILECTL%");
    for (const CString& line : select)
        lines.push_back(EchoIntoControlFile(line));

    AppendSection(lines, "REM ************* E X P O R T   T A B L E  *******************");
    const CString equalsLine = "echo " + CString('=', 78) + ">> %FILEAUD%";
    lines.push_back(equalsLine);
    lines.push_back("echo =          Begin Export of %EXP_TABLE% >> %FILEAUD%");
    lines.push_back(equalsLine);
    CString options = exportInfo.exportOptions;
    options.Trim(' ');
    // The leading blank separates the options from the -o path in the sqlcmd line, and empty
    // options add nothing.
    if (!options.IsEmpty())
        options = " " + Bare(options);
    AppendAuthenticatedRun(lines, SqlcmdLine("-E", options), SqlcmdLine("-U %USER%", options));
    lines.push_back("SET ERRLEV=%errorlevel%");
    // On failure the script writes "-2", the message and the audit file to its error stream, and
    // ends without reaching the exit section.
    lines.push_back("IF %ERRLEV% EQU 0 GOTO LABEL_OKAY");
    lines.push_back(":LABEL_FAIL");
    lines.push_back("echo -2");
    lines.push_back("echo Export failed with return status %ERRLEV% See error log for details");
    lines.push_back("type %FILEAUD% >>&2");
    lines.push_back("exit");
    lines.push_back(":LABEL_OKAY");

    // Compression runs only when the indicator is 'Y' and a program is named. Its output and
    // errors go to the audit file, and a nonzero errorlevel ends the script with "-2".
    if (exportInfo.compressInd == 'Y' && !exportInfo.compressName.IsEmpty())
    {
        AppendSection(lines, "REM ***** C O M P R E S S   O U T P U T   F I L E  ***********");
        lines.push_back(compressProgram + " " + compressParameters + " >> %FILEAUD% 2>&1");
        lines.push_back("SET ERRLEV=%errorlevel%");
        lines.push_back("IF %ERRLEV% EQU 0 GOTO LABEL_OKAY2");
        lines.push_back("echo -2");
        lines.push_back("echo Compress failed with return status %ERRLEV% See error log for details");
        lines.push_back("type %FILEAUD% >&2");
        lines.push_back("exit");
        lines.push_back(":LABEL_OKAY2");
    }

    // The trigger step needs both a trigger file and a first trigger value.
    if (!triggerFile.IsEmpty() && !exportInfo.triggerParam1.IsEmpty())
    {
        AppendSection(lines, "REM **********  B U I L D   T R I G G E R   C T L  ***********");
        // The export's control file is already used up, so the trigger SELECT overwrites it rather
        // than taking a new file.
        lines.push_back("echo -- Generated sqlcmd control file > %FILECTL%");
        for (const CString& line : BuildTriggerSelect(exportInfo))
            lines.push_back(EchoIntoControlFile(line));
        AppendSection(lines, "REM ******* B U I L D   T R I G G E R   F I L E  *************");
        AppendAuthenticatedRun(lines, TriggerSqlcmdLine("-E"), TriggerSqlcmdLine("-U %USER%"));
    }
    // When the trigger block was emitted, this tests the errorlevel of the trigger sqlcmd.
    lines.push_back("SET ERRLEV=%errorlevel%");
    lines.push_back("IF %ERRLEV% EQU 0 GOTO LABEL_OKAY3");
    lines.push_back("echo -2");
    lines.push_back("echo Trigger creation failed with return status %ERRLEV% See error log for details");
    lines.push_back("type %FILEAUD% >>&2");
    lines.push_back("exit");
    lines.push_back(":LABEL_OKAY3");
    AppendSection(lines, "REM ************* E X I T ************************************");
    lines.push_back(":LABEL_EXIT");
    // The two echoes report the result code and message set before the export.
    lines.push_back("echo %RESULT_CODE%");
    lines.push_back("echo %RESULT_MSG%");
    lines.push_back("exit");
    return true;
}

// Returns Passed(). errorText is set only when a check fails, and it holds ScriptValueCheck's
// refusal text.
bool PdwExportScript::RefuseUnsafeTexts()
{
    ScriptValueCheck check("export " + exportInfo.tableName, "PDW export script");
    // The defaults of the variables that the script expands as %NAME% outside double quotes; the file names
    // of the default form stand without quotes too.
    check.ExpandedInBatch("name", exportInfo.tableName);
    check.ExpandedInBatch("source table", exportTable);
    check.ExpandedInBatch("server of the source connection", exportSourceConnection.attributes.dbServer);
    check.ExpandedInBatch("port of the source connection", exportSourceConnection.attributes.dbPort);
    check.ExpandedInBatch("database of the source connection", exportSourceConnection.databaseId);
    check.ExpandedInBatch("work folder of the export connection", exportConnection.workDir);
    // The file path stands unquoted only in the default file name. With a pattern it goes inside
    // the quotes that PatternToBatchPath adds.
    if (exportInfo.fileName.IsEmpty())
        check.ExpandedInBatch("file path", exportInfo.filePath);
    if (exportInfo.triggerName.IsEmpty())
        check.ExpandedInBatch("trigger file path", exportInfo.triggerPath);
    // A quoted file name is expanded on a line with delayed expansion, which takes its "!" again.
    for (const auto& [field, text] :
         std::initializer_list<std::pair<const char*, const CString&>>{{"file name", exportInfo.fileName},
                                                                       {"file path", exportInfo.filePath},
                                                                       {"trigger file name", exportInfo.triggerName},
                                                                       {"trigger file path", exportInfo.triggerPath}})
        check.Without(field, text, "!", "the command interpreter would expand where the script uses the file");
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
             {"product name", generatedBy},
             {"generated-for text", generatedFor},
             {"author", author},
             {"file name", exportInfo.fileName},
             {"file path", exportInfo.filePath},
             {"trigger file name", exportInfo.triggerName},
             {"trigger file path", exportInfo.triggerPath},
             {"first trigger value", exportInfo.triggerParam1},
             {"second trigger value", exportInfo.triggerParam2},
             {"third trigger value", exportInfo.triggerParam3},
             {"compress program", exportInfo.compressName},
             {"compress folder", exportInfo.compressPath},
             {"compress parameters", exportInfo.compressParam},
             {"export options", exportInfo.exportOptions},
             {"where clause", exportInfo.whereClause},
             {"enclosing character", exportInfo.enclosedBy}})
        check.Text(field, text);
    // The delimiters are checked in their expanded form, because that form is what reaches the SQL
    // and the script.
    check.Text("file delimiter", ExpandCharCodes(exportInfo.fileDelimiter));
    check.Text("trigger delimiter", ExpandCharCodes(exportInfo.triggerDelimiter));
    // The texts of sqlcmd's control file; the where clause starts a line of it.
    check.ForSqlcmd("where clause", exportInfo.whereClause, true);
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
             {"first trigger value", exportInfo.triggerParam1},
             {"second trigger value", exportInfo.triggerParam2},
             {"third trigger value", exportInfo.triggerParam3},
             {"enclosing character", exportInfo.enclosedBy}})
        check.ForSqlcmd(field, text, false);
    check.ForSqlcmd("file delimiter", ExpandCharCodes(exportInfo.fileDelimiter), false);
    check.ForSqlcmd("trigger delimiter", ExpandCharCodes(exportInfo.triggerDelimiter), false);
    if (!check.Passed())
        errorText = check.Refusal();
    return check.Passed();
}

std::vector<CString> PdwExportScript::BuildExportSelect(const structZmxExportInfo& info)
{
    // The delimiter's character codes are expanded first and the result then doubled for a SQL
    // literal. Both the header row and the delimited columns use it.
    const CString delimiter = SqlLiteralText(ExpandCharCodes(info.fileDelimiter));
    CString enclosure = info.enclosedBy;
    enclosure.Trim(' ');
    enclosure = SqlLiteralText(enclosure);
    // An enclosure given as \" becomes a bare double quote after the single quotes are doubled.
    enclosure.Replace("\\\"", "\"");

    // The repository is asked for the columns only when the list is not yet valid, with the export
    // object's key and type set first. On failure metaCom's message becomes errorText.
    if (!columnList->valid)
    {
        columnList->objKey = exportObject.objKey;
        columnList->objType = exportObject.objType;
        if (!metaCom.GetColumnInfo(exportObject, columnList.get(), false))
        {
            errorText = metaCom.errorText;
            return {};
        }
    }
    // Each column's texts become part of an echo line of the script.
    for (int column = 1; column <= columnList->count; ++column)
    {
        const structZmxColumn& entry = columnList->columns[column];
        CString owner;
        owner.Format("column %d of export %s", column, info.tableName.GetString());
        ScriptValueCheck check(owner, "PDW export script");
        check.Text("name", entry.name);
        check.Text("display name", entry.displayName);
        check.Text("data type", entry.dataType);
        check.Text("source column", entry.sourceColumn);
        check.Text("transformation", entry.transformCode);
        for (const auto& [field, text] :
             std::initializer_list<std::pair<const char*, const CString&>>{{"name", entry.name},
                                                                           {"display name", entry.displayName},
                                                                           {"source column", entry.sourceColumn},
                                                                           {"transformation", entry.transformCode}})
            check.ForSqlcmd(field, text, false);
        if (!check.Passed())
        {
            errorText = check.Refusal();
            return {};
        }
    }
    const char format = info.exportFormat.IsEmpty() ? '\0' : info.exportFormat[0];
    std::vector<CString> lines = {"SELECT export_data", "FROM ("};

    // A header row is built only for the 'D' format with an indicator other than empty or 'N'. 'B'
    // takes display names, 'C' takes names, and any other letter leaves only the delimiters
    // between empty names.
    if (info.headerRowInd != '\0' && info.headerRowInd != 'N' && format == 'D')
    {
        CString line = "SELECT TOP 1 '";
        int onLine = 0;
        bool firstLine = true;
        for (int column = 1; column <= columnList->count; ++column)
        {
            // The header is wrapped at 7 names on the first line and 8 on later ones, but never
            // before the last column. For 16 columns, line one holds columns 1 to 7 and line two
            // holds columns 8 to 16. Each continuation line opens with the delimiter.
            if (onLine == (firstLine ? 7 : 8) && column != columnList->count)
            {
                lines.push_back(line + "'");
                line = "         + '";
                onLine = 0;
                firstLine = false;
            }
            if (column > 1)
                line += delimiter;
            const structZmxColumn& entry = columnList->columns[column];
            if (info.headerRowInd == 'B')
                line += SqlLiteralText(entry.displayName);
            else if (info.headerRowInd == 'C')
                line += SqlLiteralText(entry.name);
            ++onLine;
        }
        // sort_order 1 on the header and 2 on the data rows, with the ORDER BY below, puts the
        // header first. The outer SELECT returns only export_data.
        lines.push_back(line + "' AS export_data");
        lines.push_back("         , 1 AS sort_order");
        lines.push_back("FROM %EXP_TABLE%");
        lines.push_back("UNION ALL");
    }

    for (int column = 1; column <= columnList->count; ++column)
    {
        const structZmxColumn& entry = columnList->columns[column];
        if (format == 'D')
        {
            // The first column opens the SELECT, and each later one is joined by the delimiter as
            // a string literal.
            CString line = column == 1 ? CString("Select ") : " + '" + delimiter + "' + ";
            CString type = entry.dataType;
            type.MakeLower();
            type.TrimLeft(' ');
            if (!entry.transformCode.IsEmpty())
            {
                // A transformation replaces the column expression verbatim: no enclosure,
                // conversion or NULL handling is added.
                line += entry.transformCode;
            }
            else if (type.Left(7) == "varchar" || type.Left(4) == "char")
            {
                if (!enclosure.IsEmpty())
                    line += "'" + enclosure + "' + ";
                // A NULL value becomes an empty string so that it does not make the whole
                // concatenated row NULL.
                line += "ISNULL(" + entry.sourceColumn + ", '')";
                if (!enclosure.IsEmpty())
                    line += " + '" + enclosure + "'";
            }
            else
            {
                line += "ISNULL(CONVERT(VARCHAR, " + entry.sourceColumn + "), '')";
            }
            lines.push_back(line);
        }
        else if (format == 'W')
        {
            const unsigned int width = GetColumnDisplayWidth(entry.dataType);
            // The width is printed with %d, so it must fit an int.
            if (width == 0 || width > INT_MAX)
            {
                // SPACE of a negative count would give NULL rows, not a fixed-width file.
                errorText = "The column " + entry.name + " of type " + entry.dataType
                            + " has no fixed width: it cannot be exported in a fixed-width format.";
                return {};
            }
            const CString expression = entry.transformCode.IsEmpty() ? entry.sourceColumn : entry.transformCode;
            CString line = column == 1 ? "Select " : "+ ";
            // Each value is padded with spaces to its width: width 10 and value "abc" give "abc"
            // followed by SPACE(7). Fixed-width columns are joined with no delimiter.
            line.AppendFormat(
                "ISNULL(CONVERT(VARCHAR, %s), '')+SPACE(%d-ISNULL(LEN(ISNULL(CONVERT(VARCHAR, %s), '')), 0))",
                expression.GetString(), static_cast<int>(width), expression.GetString());
            lines.push_back(line);
        }
    }
    // This closes the last column expression with the export_data alias.
    lines.push_back("AS export_data");
    lines.push_back(", 2 AS sort_order");
    lines.push_back("FROM %EXP_TABLE%");
    // The where clause goes in verbatim on its own line after FROM.
    if (!info.whereClause.IsEmpty())
        lines.push_back(info.whereClause);
    lines.push_back(") AS export_source");
    lines.push_back("ORDER BY sort_order");
    // "go" ends the batch that sqlcmd runs from the control file.
    lines.push_back("go");
    return lines;
}

std::vector<CString> PdwExportScript::BuildTriggerSelect(const structZmxExportInfo& info)
{
    const CString delimiter = SqlLiteralText(ExpandCharCodes(info.triggerDelimiter));
    // A value starting with 'R' becomes the row count. An empty first value becomes NULL, an empty
    // later value is left out, and any other value is converted to VARCHAR as an expression.
    const auto expression = [](const CString& parameter, bool first) -> CString {
        if (!parameter.IsEmpty() && parameter[0] == 'R')
            return "CONVERT(VARCHAR, COUNT(*))";
        if (parameter.IsEmpty())
            return first ? "NULL" : "";
        return "CONVERT(VARCHAR, " + parameter + ")";
    };
    // Without a trigger delimiter, the values are joined by a single blank.
    const CString separator = delimiter.IsEmpty() ? CString(" + ' ' + ") : " + '" + delimiter + "' + ";
    // With values "R", "MAX(id)" and "" and delimiter "|", the lines are "SELECT CONVERT(VARCHAR,
    // COUNT(*))", " + '|' + CONVERT(VARCHAR, MAX(id))", "FROM %EXP_TABLE%" and "go".
    std::vector<CString> lines = {"SELECT " + expression(info.triggerParam1, true)};
    for (const CString* parameter : {&info.triggerParam2, &info.triggerParam3})
    {
        const CString next = expression(*parameter, false);
        if (!next.IsEmpty())
            lines.push_back(separator + next);
    }
    lines.push_back("FROM %EXP_TABLE%");
    // The export's where clause applies here too, so a row count counts the same rows that the
    // export selected.
    if (!info.whereClause.IsEmpty())
        lines.push_back(info.whereClause);
    lines.push_back("go");
    return lines;
}
