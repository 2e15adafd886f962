/*
 * Builds the lines of a Windows batch script that loads a data file into a Parallel Data Warehouse
 * table with dwloader, along with the endings of the files that script writes beside itself.
 * GeneratePdwLoadScript first passes each repository text it will embed through one
 * ScriptValueCheck and refuses before writing any line. It then derives the load's flags and
 * appends the head, the variables (each overridden by its ZMX_ environment variable), the waits,
 * file checks and trigger parameters of a Windows source, dwloader's config files, the load loop,
 * the renames and the exit. Each SetScriptFile call adds to scriptFiles in step with the SET line
 * it writes.
 */
#include "loader/PdwLoadScript.h"

#include "rdbms/ConnectionType.h"
#include "scripts/AppendBatchTriggerParsing.h"
#include "scripts/BatchScriptBlocks.h"
#include "scripts/BatchTextEscapes.h"
#include "scripts/EscapeForBatch.h"
#include "scripts/PatternToBatchVariables.h"
#include "scripts/ScriptValueCheck.h"

#include <cctype>
#include <cstdio>

using namespace Quorvelant;

namespace
{
constexpr int BannerWidth = 85;
// dwloader's parameter file and the script's own files, named after the script file.
constexpr const char* ToParameters = " >>%PARAMS_CFG_FILE%";

CString Joined(std::initializer_list<CString> pieces)
{
    CString line;
    for (const CString& piece : pieces)
        line += piece;
    return line;
}

// A file that the script writes beside itself ("%~dpn0" and the ending): the line that names it, and its ending
// for the runner, which makes the file new before the script runs.
void SetScriptFile(std::vector<CString>& lines, std::vector<CString>& scriptFiles, const char* variable,
                   const char* ending)
{
    // For FILEAUD and .out this writes SET FILEAUD="%~dpn0.out"; the quotes belong to the value,
    // so the lines that put such a path into the parameter file strip them with %NAME:"=%.
    lines.push_back(Joined({"SET ", variable, "=\"%~dpn0", ending, "\""}));
    scriptFiles.emplace_back(ending);
}

void Banner(std::vector<CString>& lines, const char* title)
{
    AppendBatchRemark(lines, title, BannerWidth);
}

// True for one or more hex digits that, with leading zeros dropped, are exactly a or A: 0a and
// 000A pass, while an empty text, 0 and 1a fail.
bool IsHexTen(const CString& digits)
{
    if (digits.IsEmpty())
        return false;
    for (int i = 0; i < digits.GetLength(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(digits[i])))
            return false;
    CString significant(digits);
    significant.TrimLeft('0');
    return significant == "a" || significant == "A";
}

// "\r\n" here is the four characters that dwloader reads as a carriage return and a line feed.
CString RecordDelimiter(const CString& configured, bool sourceOnWindows)
{
    // An empty setting means carriage return and line feed. For a source not on Windows, a line
    // feed given as \n or as 0x with a hex ten (0x0a, 0x000A) is written as \r\n as well. The 0x
    // prefix is matched in lower case only, so 0X0A stays as configured, as does any setting for a
    // Windows source.
    if (configured.IsEmpty())
        return "\\r\\n";
    if (!sourceOnWindows && (configured == "\\n" || (configured.Left(2) == "0x" && IsHexTen(configured.Mid(2)))))
        return "\\r\\n";
    return configured;
}

// Control characters become dwloader's two-character escapes and a space becomes 0x20, so a tab
// followed by a space becomes \t0x20; the checks in GeneratePdwLoadScript look at this converted
// form.
CString FieldDelimiter(const CString& configured)
{
    CString delimiter(configured);
    delimiter.Replace("\t", "\\t");
    delimiter.Replace("\r", "\\r");
    delimiter.Replace("\n", "\\n");
    delimiter.Replace(" ", "0x20");
    return delimiter;
}

CString ParameterValue(const CString& text)
{
    return EscapeForBatch(text, 0, 0, 0, true);
}

// A repository text as the bare value of a SET or an echo, or as arguments of a program; a closing
// parenthesis stays, as none of these lines is inside a bracketed block.
CString Bare(const CString& text)
{
    return EscapeBatchBare(text, false);
}

// The trigger prefix inside the quoted query of a line without an exclamation mark of its own.
CString QuotedSqlText(const CString& text)
{
    // Quotes are doubled first, for the SQL literal, so that the batch escaping works on the final
    // text: a prefix ab'c becomes ab''c inside the LIKE pattern.
    CString literal(text);
    literal.Replace("'", "''");
    return EscapeForBatch(literal, 2, 0, 0, true);
}

void AppendHead(std::vector<CString>& lines, const structZmxObject& object, const structZmxLoadInfo& load,
                const CString& targetDatabase)
{
    AppendBatchPrologue(lines);
    lines.emplace_back();
    AppendBatchRemarkRule(lines, BannerWidth);
    lines.push_back(Joined({"REM ***** Load of ", EscapeBatchRemark(load.filePath + load.fileName)}));
    lines.push_back(
        Joined({"REM ***** into ", EscapeBatchRemark(targetDatabase + "." + object.schema + "." + object.name)}));
    AppendBatchRemarkRule(lines, BannerWidth);
    lines.emplace_back();
    AppendBatchRemarkRule(lines, BannerWidth);
    for (const char* note : {
             "REM ***** NOTE: The following environment variables will be set",
             "REM ***** ZMX_LOAD_TABLE = the load table name",
             "REM ***** ZMX_LOAD_SCHEMA = the load table schema for the storage target",
             "REM ***** ZMX_LOAD_DB = the load table database for the target connection",
             "REM ***** ZMX_TEMP_DB = the staging database for the target connection",
             "REM ***** ZMX_TGT_SERVER = the server for the target connection",
             "REM ***** ZMX_TGT_USER = the user id for the target connection",
             "REM ***** ZMX_TGT_PWD = the password for the target connection",
             "REM ***** ZMX_META_SERVER = the server for the meta repository",
             "REM ***** ZMX_META_DB = the database for the meta repository",
             "REM ***** ZMX_META_SCHEMA = the schema for the meta repository",
             "REM ***** ZMX_META_USER = the user id for the meta repository",
             "REM ***** ZMX_META_PWD = the password for the meta repository",
             "REM ***** ZMX_WORKDIR = the work directory for the Windows connection",
             "REM ***** ZMX_BINDIR = the directory of the executable running this script",
             "REM ***** ZMX_SEQUENCE = a unique sequence number for the scheduler",
             "REM ***** ZMX_PARAMnnn = Any parameters that start with the load",
             "REM ***** table name. For example: A table called load_abc has a",
             "REM ***** parameter called load_abc_server defined. In this case",
             "REM ***** a variable called ZMX_PARAM_SERVER will be created",
         })
        lines.emplace_back(note);
    AppendBatchRemarkRule(lines, BannerWidth);
    lines.emplace_back();
}

void AppendTrigger(std::vector<CString>& lines, const structZmxLoadInfo& load)
{
    Banner(lines, "TRIGGER");
    lines.emplace_back("REM First clear any existing parameters.");
    // The LIKE pattern is the prefix, then [_] for a literal underscore (a bare _ matches any one
    // character), then %%, which batch expansion turns into the single % wildcard; this command's
    // output starts the audit file.
    lines.push_back(Joined({"sqlcmd %SQLCMD_AUTH% -S %META_SERVER% -d %META_DB% -Q \"UPDATE "
                            "%META_SCHEMA%dss_parameter SET dss_parameter_value = NULL WHERE dss_parameter_name like '",
                            QuotedSqlText(load.triggerPrefix), "[_]%%'\" >%FILEAUD% 2>&1"}));
    // -x: a trigger value such as "$(ZMX_META_PWD)" must reach the repository as written, not as the
    // value of the environment variable that sqlcmd would put in its place.
    AppendBatchTriggerParsing(lines, "!TRIG_FILE!",
                              load.triggerDelimiter.IsEmpty() ? CString(",") : load.triggerDelimiter,
                              load.triggerPrefix, 4,
                              "sqlcmd %SQLCMD_AUTH% -S %META_SERVER% -d %META_DB% -x -Q \"EXEC "
                              "%META_SCHEMA%QvParameterWrite ",
                              "\" >>%FILEAUD% 2>&1", true);
    lines.emplace_back();
}

// Each source column must be named COL<n>_width_<w>, with n equal to its position counting from 1.
// For example, the second column, named amount with source column COL2_width_15, gives echo
// amount=15 >>%COL_WIDTH_CFG_FILE%, and the first column's line uses > to start the file. A
// mismatch sets errorText and returns false, and the lines written so far stay.
bool AppendColumnWidths(std::vector<CString>& lines, std::vector<CString>& scriptFiles,
                        const structZmxColumnList& columns, CString& errorText)
{
    Banner(lines, "BUILD COLUMN WIDTH CONFIG FILE");
    SetScriptFile(lines, scriptFiles, "COL_WIDTH_CFG_FILE", ".colwidth.cfg");
    for (int i = 1; i <= columns.count; ++i)
    {
        const structZmxColumn& column = columns.columns[static_cast<size_t>(i)];
        unsigned number = 0;
        unsigned width = 0;
        if (std::sscanf(column.sourceColumn.GetString(), "COL%u_width_%u", &number, &width) != 2)
        {
            errorText =
                Joined({"ERROR: An attempt to determine the column width for the source column '", column.sourceColumn,
                        "' has failed. The source column name must match the format "
                        "'COL<col_no>_width_<width>'."});
            return false;
        }
        if (number != static_cast<unsigned>(i))
        {
            errorText.Format("ERROR: The source column '%s' was found in column %d, it should be in column %u.",
                             column.sourceColumn.GetString(), i, number);
            return false;
        }
        CString line;
        // The doubled percent signs in the format give the single % signs of %COL_WIDTH_CFG_FILE%
        // in the line.
        line.Format("echo %s=%u %s%%COL_WIDTH_CFG_FILE%%", Bare(column.name).GetString(), width, i == 1 ? ">" : ">>");
        lines.push_back(line);
    }
    lines.emplace_back();
    return true;
}
} // namespace

// Both outputs are cleared first, so a refusal by the checks leaves no lines, while a later
// failure from AppendColumnWidths leaves a partial script; errorText is set in both cases.
bool GeneratePdwLoadScript(const CString& dataFile, const structZmxObject& object, const structZmxLoadInfo& load,
                           const structZmxColumnList& columns, const structZmxConnection& targetConnection,
                           const CString& targetServer, const CString& targetDatabase, const CString& repositoryServer,
                           const CString& repositoryDatabase, const CString& repositorySchema,
                           std::vector<CString>& lines, std::vector<CString>& scriptFiles, CString& errorText)
{
    lines.clear();
    scriptFiles.clear();

    // Every repository text that the script takes: none may end a line of it.
    ScriptValueCheck check("load table " + object.name, "PDW load script");
    check.Text("data file", dataFile);
    // The defaults of the variables that the script expands as %NAME% outside double quotes.
    check.ExpandedInBatch("name", object.name);
    check.ExpandedInBatch("schema", object.schema);
    check.ExpandedInBatch("target server", targetServer);
    check.ExpandedInBatch("target database", targetDatabase);
    // The staging database is checked only when staging is on, the only case in which it reaches
    // the script; when it is empty, the target database, checked above, stands in for it.
    if (load.pdwUseStage != 0)
        check.ExpandedInBatch("staging database of the target connection",
                              targetConnection.attributes.ssisStageDatabase);
    // The repository server, database and schema reach the script only when there is both a
    // trigger file name and a trigger prefix, the same condition as triggerParameters below.
    if (!load.triggerName.IsEmpty() && !load.triggerPrefix.IsEmpty())
    {
        check.ExpandedInBatch("repository server", repositoryServer);
        check.ExpandedInBatch("repository database", repositoryDatabase);
        check.ExpandedInBatch("repository schema", repositorySchema);
    }
    for (const auto& [field, text] : std::initializer_list<std::pair<const char*, const CString&>>{
             {"file path", load.filePath},
             {"file name", load.fileName},
             {"renamed file path", load.filePathRename},
             {"renamed file name", load.fileNameRename},
             {"trigger file path", load.triggerPath},
             {"trigger file name", load.triggerName},
             {"renamed trigger file path", load.triggerPathRename},
             {"renamed trigger file name", load.triggerNameRename},
             {"trigger prefix", load.triggerPrefix},
             {"load mode", load.pdwLoadMode},
             {"upsert key", load.pdwUpsertKey},
             {"enclosing character", load.enclosedBy},
             {"record delimiter", load.recordDelimiter},
             {"character set", load.charset},
             {"utility options", load.utilityOptions},
             {"repository schema", repositorySchema}})
        check.Text(field, text);
    // Tabs and line ends of the delimiters are written as dwloader's escapes.
    check.Text("field delimiter", FieldDelimiter(load.fileDelimiter));
    check.Text("trigger delimiter", load.triggerDelimiter);
    // A column's texts where the script writes them: its date format, its fixed width.
    const bool fixedWidthFile = load.fileDelimiter.IsEmpty() && load.fileParsed == "Y";
    for (int i = 1; i <= columns.count; ++i)
    {
        const structZmxColumn& column = columns.columns[static_cast<size_t>(i)];
        const bool dateFormat = !column.transformCode.IsEmpty() && column.transformType.Left(1) == "D";
        if (dateFormat || fixedWidthFile)
            check.Text("name of a column", column.name);
        if (dateFormat)
            check.Text("date format of a column", column.transformCode);
        if (fixedWidthFile)
            check.Text("source column of a column", column.sourceColumn);
    }
    if (!check.Passed())
    {
        errorText = check.Refusal();
        return false;
    }

    const bool sourceOnWindows = load.sourceConnectionType == ConnectionTypeWindows;
    // A rename is wanted when either the renamed path or the renamed name is set; with only a new
    // name, the original path is the folder passed to PatternToBatchVariables.
    const bool fileRename = !load.filePathRename.IsEmpty() || !load.fileNameRename.IsEmpty();
    CString fileRenameTarget;
    // The bool returned by PatternToBatchVariables decides, together with fileRename, whether the
    // date and time variables are detected and captured below.
    const bool fileRenameDated = PatternToBatchVariables(
        load.filePathRename.IsEmpty() ? load.filePath : load.filePathRename, load.fileNameRename, fileRenameTarget);
    const bool trigger = !load.triggerName.IsEmpty();
    const CString triggerFile = load.triggerPath + load.triggerName;
    const bool triggerParameters = trigger && !load.triggerPrefix.IsEmpty();
    const bool triggerRename = trigger && (!load.triggerPathRename.IsEmpty() || !load.triggerNameRename.IsEmpty());
    CString triggerRenameTarget;
    const bool triggerRenameDated =
        PatternToBatchVariables(load.triggerPathRename.IsEmpty() ? load.triggerPath : load.triggerPathRename,
                                load.triggerNameRename, triggerRenameTarget);
    const bool dateTimeNeeded = (fileRename && fileRenameDated) || (triggerRename && triggerRenameDated);
    const bool staging = load.pdwUseStage != 0;
    const CString& stageDatabase = targetConnection.attributes.ssisStageDatabase;
    const bool fixedWidth = load.fileDelimiter.IsEmpty() && load.fileParsed == "Y";

    AppendHead(lines, object, load, targetDatabase);

    lines.push_back(Joined({"SET LOAD_FILE=", EscapeForBatch(dataFile, 1, 0, 0, true)}));
    if (trigger)
        lines.push_back(Joined({"SET TRIG_FILE=", EscapeForBatch(triggerFile, 1, 0, 0, true)}));
    lines.emplace_back();

    // Each default applies only when its ZMX_ variable is undefined; without ZMX_LOAD_TABLE, for
    // example, LOAD_TABLE is the object's name.
    lines.push_back(Joined(
        {"if defined ZMX_LOAD_TABLE (SET LOAD_TABLE=%ZMX_LOAD_TABLE%) else SET LOAD_TABLE=", Bare(object.name)}));
    // A trailing dot is removed from ZMX_LOAD_SCHEMA, so both dbo. and dbo give dbo, because the
    // schema is later joined with dots into db.schema.table.
    lines.push_back(Joined({"if defined ZMX_LOAD_SCHEMA (if \"!ZMX_LOAD_SCHEMA:~-1!\" == \".\" (SET "
                            "LOAD_SCHEMA=!ZMX_LOAD_SCHEMA:~0,-1!) else SET LOAD_SCHEMA=!ZMX_LOAD_SCHEMA!) else SET "
                            "LOAD_SCHEMA=",
                            Bare(object.schema)}));
    lines.push_back(
        Joined({"if defined ZMX_LOAD_DB (SET LOAD_DB=%ZMX_LOAD_DB%) else SET LOAD_DB=", Bare(targetDatabase)}));
    // When the target connection has no staging database, the target database is used instead, the
    // case that the runner warns about.
    if (staging)
        lines.push_back(Joined({"if defined ZMX_TEMP_DB (SET TEMP_DB=%ZMX_TEMP_DB%) else SET TEMP_DB=",
                                Bare(stageDatabase.IsEmpty() ? targetDatabase : stageDatabase)}));
    lines.push_back(Joined(
        {"if defined ZMX_TGT_SERVER (SET TGT_SERVER=%ZMX_TGT_SERVER%) else SET TGT_SERVER=", Bare(targetServer)}));
    // dwloader takes its password only on its command line; the doubled carets keep it out of the script
    // text until the dwloader line expands it.
    lines.emplace_back("if defined ZMX_TGT_USER (SET DWLOADER_AUTH=-U ^^!ZMX_TGT_USER^^! -P ^^!ZMX_TGT_PWD^^!) else "
                       "SET DWLOADER_AUTH=-W");
    lines.emplace_back();

    if (triggerParameters)
    {
        lines.push_back(Joined({"if defined ZMX_META_SERVER (SET META_SERVER=%ZMX_META_SERVER%) else SET META_SERVER=",
                                Bare(repositoryServer)}));
        lines.push_back(
            Joined({"if defined ZMX_META_DB (SET META_DB=%ZMX_META_DB%) else SET META_DB=", Bare(repositoryDatabase)}));
        // Unlike LOAD_SCHEMA, a dot is added when it is missing, so dbo becomes dbo., because
        // META_SCHEMA is written directly before names such as dss_parameter.
        lines.push_back(Joined({"if defined ZMX_META_SCHEMA (if \"!ZMX_META_SCHEMA:~-1!\" == \".\" (SET "
                                "META_SCHEMA=!ZMX_META_SCHEMA!) else SET META_SCHEMA=!ZMX_META_SCHEMA!.) else SET "
                                "META_SCHEMA=",
                                Bare(repositorySchema)}));
        // sqlcmd reads the password from SQLCMDPASSWORD, so it never stands on sqlcmd's command line.
        lines.emplace_back("if defined ZMX_META_USER (SET SQLCMD_AUTH=-U ^^!ZMX_META_USER^^!) else SET SQLCMD_AUTH=-E");
        lines.emplace_back("if defined ZMX_META_PWD SET SQLCMDPASSWORD=!ZMX_META_PWD!");
        lines.emplace_back();
    }

    // Without ZMX_SEQUENCE the script's own name is used, minus zmx_ and minus the load table name
    // with its underscore: zmx_load_abc_3 with LOAD_TABLE load_abc gives 3.
    lines.emplace_back("if defined ZMX_SEQUENCE (SET SEQUENCE=%ZMX_SEQUENCE%) else "
                       "(SET SEQUENCE=%~n0)&(SET SEQUENCE=!SEQUENCE:zmx_=!)&(SET SEQUENCE=!SEQUENCE:%LOAD_TABLE%_=!)");
    lines.emplace_back();
    SetScriptFile(lines, scriptFiles, "FILEAUD", ".out");
    lines.emplace_back();

    if (dateTimeNeeded)
    {
        Banner(lines, "SET DATE/TIME VARIABLES");
        AppendBatchDateFormatDetection(lines);
        lines.emplace_back();
    }

    if (sourceOnWindows)
    {
        // When there is a trigger file, the wait and the existence check watch it instead of the
        // data file; a fileWait of 0 writes no wait loop.
        const CString fileVariable = trigger ? "!TRIG_FILE!" : "!LOAD_FILE!";
        if (load.fileWait != 0)
        {
            Banner(lines, "WAIT TIMER");
            AppendBatchWaitLoop(lines, fileVariable, load.fileWait);
        }
        Banner(lines, "FILE CHECK");
        AppendBatchFileCheck(lines, fileVariable, load.waitAction);
        // Trigger parameters are written only for a Windows source, after the file check.
        if (triggerParameters)
            AppendTrigger(lines, load);
    }

    // The first column with a date format also writes the banner and the SET of DATE_FMT_CFG_FILE,
    // and uses > to start the file; later ones append with >>. A column counts when its transform
    // code is set and its transform type starts with D, as in the checks above.
    bool dateFormats = false;
    for (int i = 1; i <= columns.count; ++i)
    {
        const structZmxColumn& column = columns.columns[static_cast<size_t>(i)];
        if (column.transformCode.IsEmpty() || column.transformType.Left(1) != "D")
            continue;
        if (!dateFormats)
        {
            Banner(lines, "BUILD DATE FORMAT CONFIG FILE");
            SetScriptFile(lines, scriptFiles, "DATE_FMT_CFG_FILE", ".datefmt.cfg");
        }
        lines.push_back(Joined({"echo ", Bare(column.name), "=", Bare(column.transformCode), " ",
                                dateFormats ? ">>" : ">", "%DATE_FMT_CFG_FILE%"}));
        dateFormats = true;
    }
    if (dateFormats)
        lines.emplace_back();

    // A fixed-width file gets a column width file instead of the t and s delimiter entries below.
    if (fixedWidth && !AppendColumnWidths(lines, scriptFiles, columns, errorText))
        return false;

    Banner(lines, "BUILD LOAD PARAMETERS CONFIG FILE");
    SetScriptFile(lines, scriptFiles, "PARAMS_CFG_FILE", ".params.cfg");
    SetScriptFile(lines, scriptFiles, "REJECT_LOG_FILE", ".reject.log");
    // dwloader writes the reasons of the rejected rows beside them.
    scriptFiles.emplace_back(".reject.log.reason");
    // The parameter file holds one key=value line per setting: S for the server, T for
    // db.schema.table, M for the load mode, then the optional entries. This first echo uses >, so
    // each run starts the file anew.
    lines.emplace_back("echo S=%TGT_SERVER% >%PARAMS_CFG_FILE%");
    lines.emplace_back("echo T=%LOAD_DB%.%LOAD_SCHEMA%.%LOAD_TABLE% >>%PARAMS_CFG_FILE%");
    lines.push_back(Joined({"echo M=", Bare(load.pdwLoadMode), ToParameters}));
    // The upsert key is written only when the load mode is exactly Upsert, matching case.
    if (load.pdwLoadMode == "Upsert")
        lines.push_back(Joined({"echo K=", Bare(load.pdwUpsertKey), ToParameters}));
    if (staging)
        lines.emplace_back("echo d=%TEMP_DB% >>%PARAMS_CFG_FILE%");
    if (load.hasHeaderLine)
        lines.emplace_back("echo fh=1 >>%PARAMS_CFG_FILE%");
    if (dateFormats)
        lines.emplace_back("echo dt=%DATE_FMT_CFG_FILE:\"=% >>%PARAMS_CFG_FILE%");
    if (fixedWidth)
        lines.emplace_back("echo w=%COL_WIDTH_CFG_FILE:\"=% >>%PARAMS_CFG_FILE%");
    else
    {
        lines.push_back(Joined({"echo t=", ParameterValue(FieldDelimiter(load.fileDelimiter)), ToParameters}));
        if (!load.enclosedBy.IsEmpty())
            lines.push_back(Joined({"echo s=", ParameterValue(load.enclosedBy), ToParameters}));
    }
    const CString recordDelimiter = RecordDelimiter(load.recordDelimiter, sourceOnWindows);
    if (!recordDelimiter.IsEmpty())
        lines.push_back(Joined({"echo r=", ParameterValue(recordDelimiter), ToParameters}));
    if (!load.charset.IsEmpty())
        lines.push_back(Joined({"echo e=", Bare(load.charset), ToParameters}));
    lines.emplace_back("echo R=%REJECT_LOG_FILE:\"=% >>%PARAMS_CFG_FILE%");
    lines.emplace_back();

    Banner(lines, "LOAD THE DATA");
    lines.emplace_back("echo Load of %LOAD_DB%.%LOAD_SCHEMA%.%LOAD_TABLE% >%FILEAUD%");
    // RESULT_CODE starts at 1, the value the runner takes as success; the failure path below
    // leaves it unchanged and echoes -2 in its place.
    lines.emplace_back("SET /A RESULT_CODE=1");
    lines.emplace_back("SET RESULT_MSG=Load Completed");
    lines.emplace_back();
    // A Windows source loads each file its queue holds, returning to LABEL_LOAD_NEXT through the
    // queue test after the rename; any other source loads the single LOAD_FILE.
    if (sourceOnWindows)
    {
        AppendBatchFileQueueBuild(lines, "!LOAD_FILE!");
        lines.emplace_back(":LABEL_LOAD_NEXT");
        AppendBatchFileQueuePop(lines, "FILE_NAME");
    }
    else
        lines.emplace_back("SET FILE_NAME=!LOAD_FILE!");
    lines.emplace_back("echo Loading !FILE_NAME!. >>%FILEAUD%");
    if (!sourceOnWindows)
        lines.push_back(Joined({"echo Copied from remote file ",
                                EscapeForBatch(load.filePath + load.fileName, 1, 0, 0, true), ". >>%FILEAUD%"}));
    // dwloader gets the data file with -i and the parameter file with -f; -m and the utility
    // options, escaped as bare arguments, follow when they are set, and its output is appended to
    // the audit file.
    CString loader("dwloader %DWLOADER_AUTH% -i !FILE_NAME! -f %PARAMS_CFG_FILE%");
    if (load.pdwUseMultiTransactionMode)
        loader += " -m";
    if (!load.utilityOptions.IsEmpty())
        loader += CString(" ") + Bare(load.utilityOptions);
    loader += " >>%FILEAUD%";
    lines.push_back(loader);
    // ERRLEV holds dwloader's exit status before the reject files are typed into the audit file
    // and deleted. On a nonzero status the script prints -2 and a message as its first two lines,
    // sends the audit text to standard error and exits 0, so the runner sees a failed result code
    // rather than a failed command.
    for (const char* line : {
             "SET ERRLEV=%errorlevel%",
             "if exist %REJECT_LOG_FILE%.reason (type %REJECT_LOG_FILE%.reason >>%FILEAUD% & del "
             "%REJECT_LOG_FILE%.reason)",
             "if exist %REJECT_LOG_FILE% (type %REJECT_LOG_FILE% >>%FILEAUD% & del %REJECT_LOG_FILE%)",
             "if %ERRLEV% equ 0 goto LABEL_OKAY",
             "echo -2",
             "echo Load failed with return status %ERRLEV%. See error log for details.",
             "type %FILEAUD% >&2 & del %FILEAUD%",
             "exit 0",
             "",
             ":LABEL_OKAY",
         })
        lines.emplace_back(line);

    // Each loaded file is renamed inside the loop, before the test for the next file; the trigger
    // file is renamed once, after the last file.
    if (sourceOnWindows)
    {
        if (fileRename)
        {
            Banner(lines, "RENAME LOAD FILE");
            lines.emplace_back("REM Rename the source file.");
            if (fileRenameDated)
                AppendBatchDateTimeCapture(lines);
            AppendBatchMoveFile(lines, "!FILE_NAME!", fileRenameTarget, "LABEL_FILE_MOVED");
            lines.emplace_back();
        }
        Banner(lines, "NEXT FILE");
        AppendBatchFileQueueTest(lines, "LABEL_LOAD_NEXT");
        lines.emplace_back();
        if (triggerRename)
        {
            Banner(lines, "RENAME TRIGGER FILE");
            lines.emplace_back("REM Rename the trigger file.");
            if (triggerRenameDated)
                AppendBatchDateTimeCapture(lines);
            AppendBatchMoveFile(lines, "!TRIG_FILE!", triggerRenameTarget, "LABEL_TRIG_MOVED");
            lines.emplace_back();
        }
    }

    // The exit echoes the result code, then the result message, then the audit text, the order in
    // which the runner's ReadAudit reads them.
    Banner(lines, "EXIT");
    for (const char* line : {"echo %RESULT_CODE%", "echo %RESULT_MSG%", "type %FILEAUD% & del %FILEAUD%", "exit 0"})
        lines.emplace_back(line);
    return true;
}
