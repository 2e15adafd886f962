// The Parallel Data Warehouse load script, byte for byte.
#include "loader/PdwLoadScript.h"
#include "scripts/BatchScriptBlocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
using Lines = std::vector<std::string>;

// A row of count asterisks, the filler of every REM banner line.
std::string Stars(int count)
{
    return std::string(static_cast<size_t>(count), '*');
}

// The banners of the script, all 85 wide.
Lines Banner(const std::string& spaced, int side)
{
    // The middle line is side stars, two spaces, the spaced title, two spaces and side stars, so
    // it only lines up with the 85-star rules when 2*side + title length + 4 is 85: "E X I T" is 7
    // wide, and 2*37 + 7 + 4 = 85.
    return {"REM " + Stars(85), "REM " + Stars(side) + "  " + spaced + "  " + Stars(side), "REM " + Stars(85)};
}

// Runs one of the shared batch block builders into a fresh CString vector and copies the text out,
// so an expected script can embed those blocks without spelling them out and stays right whatever
// they contain.
Lines Block(const std::function<void(std::vector<CString>&)>& append)
{
    std::vector<CString> lines;
    append(lines);
    Lines texts;
    for (const CString& line : lines)
        texts.push_back(line.str());
    return texts;
}

// Appends more after the existing lines, keeping their order.
void Add(Lines& lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// One load definition whose defaults give a delimited FastAppend load of /src/sales.csv from a
// source of type 1. Each test changes only the fields it is about and then calls Script or
// Generate.
struct Definition
{
    // The file handed to the generator as the one to load; with a type 1 source it becomes
    // LOAD_FILE itself, while the /src/ path only names the load.
    CString dataFile = "/data/zmx_lt_sales_42.dat";
    structZmxObject object;
    structZmxLoadInfo load;
    // Owned list that AddColumn fills from index 1 upward, so count equals the number of columns
    // added.
    std::unique_ptr<structZmxColumnList> columns = CreateColumnList();
    // Only attributes.ssisStageDatabase is set by these tests, and it only matters when staging is
    // on.
    structZmxConnection target;
    // The endings of the files that the last generated script writes beside itself.
    mutable Lines scriptFiles;

    Definition()
    {
        object.name = "lt_sales";
        object.schema = "dbo";
        load.filePath = "/src/";
        load.fileName = "sales.csv";
        load.fileDelimiter = "|";
        load.enclosedBy = "\"";
        load.pdwLoadMode = "FastAppend";
        // The case names call source type 1 remote and type 4 Windows; type 4 is what brings in
        // the wait, check, trigger, queue and move sections.
        load.sourceConnectionType = 1;
    }

    void AddColumn(const char* name, const char* sourceColumn, const char* transformType = "",
                   const char* transformCode = "")
    {
        // The pre-increment puts the first column at index 1 and leaves slot 0 unwritten; the
        // fixed-width errors number columns the same way, from 1.
        structZmxColumn& column = columns->columns[static_cast<size_t>(++columns->count)];
        column.name = name;
        column.sourceColumn = sourceColumn;
        column.transformType = transformType;
        column.transformCode = transformCode;
    }

    // Calls the generator with fixed target and repository names: server pdw01, database dw,
    // repository server meta01, database metadb and schema prefix dbo. The lines, the file list
    // and the error text are copied into std types, and the result tells whether the generator
    // reported the script complete.
    bool Generate(Lines& lines, std::string& error) const
    {
        // Both outputs start with a stray entry, so the exact comparisons fail unless the
        // generator replaces its outputs instead of appending to them.
        std::vector<CString> generated{"left over"};
        std::vector<CString> files{"left over"};
        CString errorText;
        const bool complete = GeneratePdwLoadScript(dataFile, object, load, *columns, target, "pdw01", "dw", "meta01",
                                                    "metadb", "dbo.", generated, files, errorText);
        // Cleared so that a Lines reused across calls holds only this run.
        lines.clear();
        for (const CString& line : generated)
            lines.push_back(line.str());
        // scriptFiles is mutable so that this const method can keep the last run's file list for
        // the runner-file test.
        scriptFiles.clear();
        for (const CString& file : files)
            scriptFiles.push_back(file.str());
        error = errorText.str();
        return complete;
    }

    // Fails the current test and prints the generator's error when the script is not complete, but
    // still returns the lines, so later expectations report too.
    Lines Script() const
    {
        Lines lines;
        std::string error;
        EXPECT_TRUE(Generate(lines, error)) << error;
        return lines;
    }
};

// The opening of every script: the shared prologue, a title naming the source (loadOf) and the
// target dw.dbo.lt_sales built from the Generate arguments and the object, then the fixed note on
// environment variables.
Lines Head(const std::string& loadOf)
{
    Lines lines = Block([](auto& l) { AppendBatchPrologue(l); });
    Add(lines, {"",
                "REM " + Stars(85),
                "REM ***** Load of " + loadOf,
                "REM ***** into dw.dbo.lt_sales",
                "REM " + Stars(85),
                "",
                "REM " + Stars(85),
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
                "REM " + Stars(85),
                ""});
    return lines;
}

// Each setting takes its ZMX_ variable when it is defined and otherwise the value from the
// definition. The load schema drops one trailing dot, so ZMX_LOAD_SCHEMA=dbo. gives
// LOAD_SCHEMA=dbo.
const Lines TargetSettings = {
    "if defined ZMX_LOAD_TABLE (SET LOAD_TABLE=%ZMX_LOAD_TABLE%) else SET LOAD_TABLE=lt_sales",
    "if defined ZMX_LOAD_SCHEMA (if \"!ZMX_LOAD_SCHEMA:~-1!\" == \".\" (SET LOAD_SCHEMA=!ZMX_LOAD_SCHEMA:~0,-1!) else "
    "SET LOAD_SCHEMA=!ZMX_LOAD_SCHEMA!) else SET LOAD_SCHEMA=dbo",
    "if defined ZMX_LOAD_DB (SET LOAD_DB=%ZMX_LOAD_DB%) else SET LOAD_DB=dw",
};
// The default pdw01 is the server passed by Generate.
const char* const TargetServer =
    "if defined ZMX_TGT_SERVER (SET TGT_SERVER=%ZMX_TGT_SERVER%) else SET TGT_SERVER=pdw01";
// The doubled carets leave literal !ZMX_TGT_USER! and !ZMX_TGT_PWD! references inside
// DWLOADER_AUTH, so the values are expanded only on the dwloader line that uses it. With no user,
// -W is used.
const char* const DwloaderAuth =
    "if defined ZMX_TGT_USER (SET DWLOADER_AUTH=-U ^^!ZMX_TGT_USER^^! -P ^^!ZMX_TGT_PWD^^!) else SET DWLOADER_AUTH=-W";
// Without ZMX_SEQUENCE, the sequence comes from the script's own name with zmx_ and the table
// prefix removed. For example, zmx_lt_sales_42 becomes lt_sales_42 and then 42. FILEAUD is the
// .out file beside the script.
const Lines SequenceAndAudit = {"if defined ZMX_SEQUENCE (SET SEQUENCE=%ZMX_SEQUENCE%) else (SET SEQUENCE=%~n0)&(SET "
                                "SEQUENCE=!SEQUENCE:zmx_=!)&(SET SEQUENCE=!SEQUENCE:%LOAD_TABLE%_=!)",
                                "", "SET FILEAUD=\"%~dpn0.out\"", ""};
// RESULT_CODE and RESULT_MSG are what the exit section echoes when no load fails.
const Lines LoadStart = {"echo Load of %LOAD_DB%.%LOAD_SCHEMA%.%LOAD_TABLE% >%FILEAUD%", "SET /A RESULT_CODE=1",
                         "SET RESULT_MSG=Load Completed", ""};
// errorlevel is saved before the reject handling runs other commands. Reasons and rejected rows
// are copied into the audit and deleted. A failure is reported by echoing -2, a message and the
// audit on stderr, but the script exits 0 on both paths, so the first echoed line carries the
// outcome.
const Lines LoadEnd = {
    "SET ERRLEV=%errorlevel%",
    "if exist %REJECT_LOG_FILE%.reason (type %REJECT_LOG_FILE%.reason >>%FILEAUD% & del %REJECT_LOG_FILE%.reason)",
    "if exist %REJECT_LOG_FILE% (type %REJECT_LOG_FILE% >>%FILEAUD% & del %REJECT_LOG_FILE%)",
    "if %ERRLEV% equ 0 goto LABEL_OKAY",
    "echo -2",
    "echo Load failed with return status %ERRLEV%. See error log for details.",
    "type %FILEAUD% >&2 & del %FILEAUD%",
    "exit 0",
    "",
    ":LABEL_OKAY"};
// The first echo creates the parameters file with > and every later one appends with >>; S is the
// target server and T the fully qualified load table.
const Lines ParametersStart = {"SET PARAMS_CFG_FILE=\"%~dpn0.params.cfg\"", "SET REJECT_LOG_FILE=\"%~dpn0.reject.log\"",
                               "echo S=%TGT_SERVER% >%PARAMS_CFG_FILE%",
                               "echo T=%LOAD_DB%.%LOAD_SCHEMA%.%LOAD_TABLE% >>%PARAMS_CFG_FILE%"};
// The success report: code, message, then the audit on stdout before the file is deleted.
const Lines Exit = {"echo %RESULT_CODE%", "echo %RESULT_MSG%", "type %FILEAUD% & del %FILEAUD%", "exit 0"};

// Compares line by line, so that a failure names the first line that differs.
void ExpectLines(const Lines& actual, const Lines& expected)
{
    // ASSERT_EQ stops at the first line that differs, so one shifted line does not flood the
    // output; it returns only from this helper. The size check afterwards catches lines missing or
    // added at the end.
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

// The line of the script that begins with the text; empty when none does.
std::string LineStarting(const Lines& lines, const std::string& start)
{
    // Only the first match counts, and the empty result stands for no such line, which is how the
    // case tables say a line must be absent.
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    return found == lines.end() ? std::string() : *found;
}
} // namespace

TEST(PdwLoadScript, ARemoteFileIsLoadedStraightFromTheDataFile)
{
    Definition definition;
    // Renames and a trigger without a prefix: the trigger file is named, but nothing waits, tests or moves
    // when the source is not on Windows.
    definition.load.triggerName = "sales.trg";
    definition.load.triggerPath = "/src/";
    definition.load.fileNameRename = "done_$SEQUENCE$.csv";
    // Both renames are set, yet no move section is expected: with a type 1 source they have no
    // effect on the script.
    Lines expected = Head("/src/sales.csv");
    // LOAD_FILE is dataFile, not the /src/ path, which appears only in the title and in the Copied
    // from line.
    Add(expected, {"SET LOAD_FILE=\"/data/zmx_lt_sales_42.dat\"", "SET TRIG_FILE=\"/src/sales.trg\"", ""});
    Add(expected, TargetSettings);
    Add(expected, {TargetServer, DwloaderAuth, ""});
    Add(expected, SequenceAndAudit);
    // No date, wait, check or trigger sections come between the audit setup and the parameters
    // file for this source.
    Add(expected, Banner("B U I L D   L O A D   P A R A M E T E R S   C O N F I G   F I L E", 8));
    Add(expected, ParametersStart);
    // The pipe delimiter is written as ^| so that echo does not read it as a pipe, and the quote
    // qualifier in the next line is escaped the same way.
    Add(expected, {"echo M=FastAppend >>%PARAMS_CFG_FILE%", "echo t=^| >>%PARAMS_CFG_FILE%"});
    Add(expected, {"echo s=^\" >>%PARAMS_CFG_FILE%", "echo r=\\r\\n >>%PARAMS_CFG_FILE%",
                   "echo R=%REJECT_LOG_FILE:\"=% >>%PARAMS_CFG_FILE%", ""});
    Add(expected, Banner("L O A D   T H E   D A T A", 28));
    Add(expected, LoadStart);
    // A single file: FILE_NAME is set once from LOAD_FILE, with no queue and no LOAD_NEXT loop
    // around the load.
    Add(expected, {"SET FILE_NAME=!LOAD_FILE!", "echo Loading !FILE_NAME!. >>%FILEAUD%",
                   "echo Copied from remote file \"/src/sales.csv\". >>%FILEAUD%",
                   "dwloader %DWLOADER_AUTH% -i !FILE_NAME! -f %PARAMS_CFG_FILE% >>%FILEAUD%"});
    Add(expected, LoadEnd);
    Add(expected, Banner("E X I T", 37));
    Add(expected, Exit);
    ExpectLines(definition.Script(), expected);
}

TEST(PdwLoadScript, AWindowsFileIsWaitedForCheckedQueuedAndMoved)
{
    Definition definition;
    // A wildcard data file: the script builds a queue from it and loads each match in turn.
    definition.dataFile = "D:\\in\\sales_*.csv";
    structZmxLoadInfo& load = definition.load;
    load.sourceConnectionType = 4;
    load.filePath = "D:\\in\\";
    load.fileName = "sales_*.csv";
    load.filePathRename = "D:\\arch\\";
    // $YYYYMMDD$ and $SEQUENCE$ become %YYYY%%MM%%DD% and %SEQUENCE% in the move target further
    // down, and the dated part is why the date detection and capture blocks appear.
    load.fileNameRename = "sales_$YYYYMMDD$_$SEQUENCE$.csv";
    load.triggerPath = "D:\\in\\";
    load.triggerName = "sales.trg";
    load.triggerNameRename = "sales_$SEQUENCE$.trg";
    // A trigger prefix is what brings in the trigger section, whose parameters are named
    // lt_sales_0 to lt_sales_4.
    load.triggerPrefix = "lt_sales";
    // The wait of 45 reaches the wait loop as its count, and waitAction reaches the file check.
    load.fileWait = 45;
    load.waitAction = "Error";
    load.fileDelimiter = "\t";
    // On this source the record delimiter \n is written as it is, where a type 1 source would turn
    // it into \r\n.
    load.recordDelimiter = "\\n";
    load.hasHeaderLine = 1;
    load.charset = "UTF8";
    // The utility options are copied verbatim after -m on the dwloader line.
    load.utilityOptions = "-rt value -rv 10";
    load.pdwLoadMode = "Upsert";
    load.pdwUpsertKey = "id";
    load.pdwUseStage = 1;
    // Upsert adds the K=id line. Staging adds TEMP_DB and the d line. The multi-transaction flag
    // adds -m.
    load.pdwUseMultiTransactionMode = 1;
    definition.target.attributes.ssisStageDatabase = "stage";
    definition.AddColumn("id", "id");
    // Date and D both put their column into the date format file, while the lower-case date used
    // by paid_on does not.
    definition.AddColumn("sold_on", "sold", "Date", "yyyy-mm-dd");
    definition.AddColumn("paid_on", "paid", "date", "dd.mm.yyyy");
    definition.AddColumn("sent_on", "sent", "D", "ymd");

    Lines expected = Head("D:\\in\\sales_*.csv");
    Add(expected, {"SET LOAD_FILE=\"D:\\in\\sales_*.csv\"", "SET TRIG_FILE=\"D:\\in\\sales.trg\"", ""});
    Add(expected, TargetSettings);
    // TEMP_DB appears only with staging on; its default is the stage database of the target
    // connection.
    Add(expected,
        {"if defined ZMX_TEMP_DB (SET TEMP_DB=%ZMX_TEMP_DB%) else SET TEMP_DB=stage", TargetServer, DwloaderAuth, ""});
    // Unlike the load schema, the repository schema gets a trailing dot added when missing,
    // because it prefixes table names directly: ZMX_META_SCHEMA=repo gives repo. The password
    // reaches sqlcmd only through SQLCMDPASSWORD, and without a user -E is used.
    Add(expected,
        {"if defined ZMX_META_SERVER (SET META_SERVER=%ZMX_META_SERVER%) else SET META_SERVER=meta01",
         "if defined ZMX_META_DB (SET META_DB=%ZMX_META_DB%) else SET META_DB=metadb",
         "if defined ZMX_META_SCHEMA (if \"!ZMX_META_SCHEMA:~-1!\" == \".\" (SET META_SCHEMA=!ZMX_META_SCHEMA!) "
         "else SET META_SCHEMA=!ZMX_META_SCHEMA!.) else SET META_SCHEMA=dbo.",
         "if defined ZMX_META_USER (SET SQLCMD_AUTH=-U ^^!ZMX_META_USER^^!) else SET SQLCMD_AUTH=-E",
         "if defined ZMX_META_PWD SET SQLCMDPASSWORD=!ZMX_META_PWD!", ""});
    Add(expected, SequenceAndAudit);
    Add(expected, Banner("S E T   D A T E / T I M E   V A R I A B L E S", 18));
    Add(expected, Block([](auto& l) { AppendBatchDateFormatDetection(l); }));
    Add(expected, {""});
    Add(expected, Banner("W A I T   T I M E R", 31));
    Add(expected, Block([](auto& l) { AppendBatchWaitLoop(l, "!TRIG_FILE!", 45); }));
    Add(expected, Banner("F I L E   C H E C K", 31));
    Add(expected, Block([](auto& l) { AppendBatchFileCheck(l, "!TRIG_FILE!", "Error"); }));
    Add(expected, Banner("T R I G G E R", 34));
    // In the LIKE pattern, [_] matches a literal underscore, where a bare _ would match any
    // character. The batch %% yields one %. The for /F line runs with delayed expansion off so
    // that a ! in the trigger file survives. It puts the first four comma-separated fields into A
    // to D and the rest into E.
    Add(expected, {"REM First clear any existing parameters.",
                   "sqlcmd %SQLCMD_AUTH% -S %META_SERVER% -d %META_DB% -Q \"UPDATE %META_SCHEMA%dss_parameter SET "
                   "dss_parameter_value = NULL WHERE dss_parameter_name like 'lt_sales[_]%%'\" >%FILEAUD% 2>&1",
                   "REM Get the first 4 and all remaining parameters.", "SET TRIG_PATH=!TRIG_FILE!",
                   "setlocal DisableDelayedExpansion",
                   "for /F usebackq^ tokens^=1-4*^ delims^=^, %%A in (`type %TRIG_PATH%`) do (SET A=%%A) & (SET B=%%B) "
                   "& (SET C=%%C) & (SET D=%%D) & (SET E=%%E)",
                   "setlocal EnableDelayedExpansion",
                   "REM Double any single quotes because these parameters appear in SQL string literals."});
    // Each present parameter has its single quotes doubled for the SQL literal, then its double
    // quotes doubled for the quoted sqlcmd argument.
    for (const char* letter : {"A", "B", "C", "D", "E"})
        expected.push_back(std::string("if defined ") + letter + " SET " + letter + "=!" + letter + ":'=''!");
    expected.push_back("REM Double any double quotes because these parameters appear inside quoted command arguments.");
    for (const char* letter : {"A", "B", "C", "D", "E"})
        expected.push_back(std::string("if defined ") + letter + " SET " + letter + "=!" + letter + ":\"=\"\"!");
    expected.push_back("REM Now store the parameters.");
    // Parameter i is stored as lt_sales_i, so A to E become lt_sales_0 to lt_sales_4. -x keeps
    // sqlcmd from substituting scripting variables in the values.
    for (int i = 0; i < 5; ++i)
    {
        const std::string letter(1, static_cast<char>('A' + i));
        expected.push_back("if defined " + letter
                           + " sqlcmd %SQLCMD_AUTH% -S %META_SERVER% -d %META_DB% -x -Q \"EXEC "
                             "%META_SCHEMA%QvParameterWrite 'lt_sales_"
                           + std::to_string(i) + "','!" + letter + "!','script load'\" >>%FILEAUD% 2>&1");
    }
    Add(expected, {""});
    // Only the upper-case D marks a date column.
    Add(expected, Banner("B U I L D   D A T E   F O R M A T   C O N F I G   F I L E", 12));
    // The first entry creates the file and the second appends; paid_on is absent.
    Add(expected, {"SET DATE_FMT_CFG_FILE=\"%~dpn0.datefmt.cfg\"", "echo sold_on=yyyy-mm-dd >%DATE_FMT_CFG_FILE%",
                   "echo sent_on=ymd >>%DATE_FMT_CFG_FILE%", ""});
    Add(expected, Banner("B U I L D   L O A D   P A R A M E T E R S   C O N F I G   F I L E", 8));
    Add(expected, ParametersStart);
    // The order of entries is fixed: mode, key, stage database, header flag, date file, delimiter,
    // qualifier, record delimiter, encoding and reject file. :"= strips the quotes from the file
    // paths.
    Add(expected,
        {"echo M=Upsert >>%PARAMS_CFG_FILE%", "echo K=id >>%PARAMS_CFG_FILE%", "echo d=%TEMP_DB% >>%PARAMS_CFG_FILE%",
         "echo fh=1 >>%PARAMS_CFG_FILE%", "echo dt=%DATE_FMT_CFG_FILE:\"=% >>%PARAMS_CFG_FILE%",
         "echo t=\\t >>%PARAMS_CFG_FILE%", "echo s=^\" >>%PARAMS_CFG_FILE%", "echo r=\\n >>%PARAMS_CFG_FILE%",
         "echo e=UTF8 >>%PARAMS_CFG_FILE%", "echo R=%REJECT_LOG_FILE:\"=% >>%PARAMS_CFG_FILE%", ""});
    Add(expected, Banner("L O A D   T H E   D A T A", 28));
    Add(expected, LoadStart);
    // The queue is built once from the wildcard, then each pass from LOAD_NEXT pops one name into
    // FILE_NAME.
    Add(expected, Block([](auto& l) { AppendBatchFileQueueBuild(l, "!LOAD_FILE!"); }));
    Add(expected, {":LABEL_LOAD_NEXT"});
    Add(expected, Block([](auto& l) { AppendBatchFileQueuePop(l, "FILE_NAME"); }));
    Add(expected, {"echo Loading !FILE_NAME!. >>%FILEAUD%",
                   "dwloader %DWLOADER_AUTH% -i !FILE_NAME! -f %PARAMS_CFG_FILE% -m -rt value -rv 10 >>%FILEAUD%"});
    Add(expected, LoadEnd);
    Add(expected, Banner("R E N A M E   L O A D   F I L E", 25));
    Add(expected, {"REM Rename the source file."});
    // The date and time are captured just before each file's move, because its new name uses them.
    Add(expected, Block([](auto& l) { AppendBatchDateTimeCapture(l); }));
    Add(expected, Block([](auto& l) {
            AppendBatchMoveFile(l, "!FILE_NAME!", "\"D:\\arch\\sales_%YYYY%%MM%%DD%_%SEQUENCE%.csv\"",
                                "LABEL_FILE_MOVED");
        }));
    Add(expected, {""});
    Add(expected, Banner("N E X T   F I L E", 32));
    // The load, the checks and the per-file move repeat while names remain in the queue.
    Add(expected, {"if defined FILE_NAME_QUEUE goto LABEL_LOAD_NEXT", ""});
    // The trigger's rename uses only the sequence: no capture before its move.
    Add(expected, Banner("R E N A M E   T R I G G E R   F I L E", 22));
    Add(expected, {"REM Rename the trigger file."});
    Add(expected, Block([](auto& l) {
            // The trigger is moved once, after every queued file has been loaded and moved.
            AppendBatchMoveFile(l, "!TRIG_FILE!", "\"D:\\in\\sales_%SEQUENCE%.trg\"", "LABEL_TRIG_MOVED");
        }));
    Add(expected, {""});
    Add(expected, Banner("E X I T", 37));
    Add(expected, Exit);
    ExpectLines(definition.Script(), expected);
}

TEST(PdwLoadScript, ParameterFileValuesFollowTheDefinition)
{
    // Each case changes one field of a fresh default definition and compares the first line
    // starting with lineStart. A space delimiter becomes 0x20 and a real CR LF is written as \r\n.
    // In the batch-character case, % doubles and & < > | ) each take one caret, while ^ and ! take
    // more because the line passes through delayed expansion as well.
    const struct
    {
        const char* name;
        std::function<void(Definition&)> change;
        const char* lineStart;
        const char* expected; // empty: no such line
    } cases[] = {
        {"space delimiter", [](Definition& d) { d.load.fileDelimiter = " "; },
         "echo t=", "echo t=0x20 >>%PARAMS_CFG_FILE%"},
        {"CR LF delimiter", [](Definition& d) { d.load.fileDelimiter = "\r\n"; },
         "echo t=", "echo t=\\r\\n >>%PARAMS_CFG_FILE%"},
        {"delimiter with batch characters", [](Definition& d) { d.load.fileDelimiter = "%^&<>|)!"; },
         "echo t=", "echo t=%%^^^^^&^<^>^|^)^^^! >>%PARAMS_CFG_FILE%"},
        {"no qualifier", [](Definition& d) { d.load.enclosedBy = ""; }, "echo s=", ""},
        {"qualifier", [](Definition& d) { d.load.enclosedBy = "'"; }, "echo s=", "echo s=' >>%PARAMS_CFG_FILE%"},
        {"record delimiter \\n, remote", [](Definition& d) { d.load.recordDelimiter = "\\n"; },
         "echo r=", "echo r=\\r\\n >>%PARAMS_CFG_FILE%"},
        {"record delimiter 0x0A, remote", [](Definition& d) { d.load.recordDelimiter = "0x0A"; },
         "echo r=", "echo r=\\r\\n >>%PARAMS_CFG_FILE%"},
        {"record delimiter 0xa, remote", [](Definition& d) { d.load.recordDelimiter = "0xa"; },
         "echo r=", "echo r=\\r\\n >>%PARAMS_CFG_FILE%"},
        {"record delimiter 0x0D, remote", [](Definition& d) { d.load.recordDelimiter = "0x0D"; },
         "echo r=", "echo r=0x0D >>%PARAMS_CFG_FILE%"},
        {"record delimiter 0xAZ, remote", [](Definition& d) { d.load.recordDelimiter = "0xAZ"; },
         "echo r=", "echo r=0xAZ >>%PARAMS_CFG_FILE%"},
        {"record delimiter 0x, remote", [](Definition& d) { d.load.recordDelimiter = "0x"; },
         "echo r=", "echo r=0x >>%PARAMS_CFG_FILE%"},
        {"record delimiter 0x0A, Windows",
         [](Definition& d) {
             // A type 1 source writes \r\n for \n, 0x0A and 0xa, and passes 0x0D and malformed
             // codes such as 0xAZ or 0x through. On Windows, 0x0A stays as written and an empty
             // delimiter becomes \r\n.
             d.load.sourceConnectionType = 4;
             d.load.recordDelimiter = "0x0A";
         },
         "echo r=", "echo r=0x0A >>%PARAMS_CFG_FILE%"},
        {"empty record delimiter, Windows", [](Definition& d) { d.load.sourceConnectionType = 4; },
         "echo r=", "echo r=\\r\\n >>%PARAMS_CFG_FILE%"},
        {"upsert in lower case", [](Definition& d) { d.load.pdwLoadMode = "upsert"; }, "echo K=", ""},
        {"empty load mode", [](Definition& d) { d.load.pdwLoadMode = ""; }, "echo M=", "echo M= >>%PARAMS_CFG_FILE%"},
        {"stage database without the staging flag",
         [](Definition& d) { d.target.attributes.ssisStageDatabase = "stage"; }, "echo d=", ""},
        {"staging without a stage database", [](Definition& d) { d.load.pdwUseStage = 1; }, "if defined ZMX_TEMP_DB",
         "if defined ZMX_TEMP_DB (SET TEMP_DB=%ZMX_TEMP_DB%) else SET TEMP_DB=dw"},
        {"remote file with batch characters",
         [](Definition& d) {
             // The path keeps its space inside the quotes, % doubles and ! takes a caret, so the
             // audit line prints the name as written.
             d.load.filePath = "/a b/";
             d.load.fileName = "50%!.csv";
         },
         "echo Copied", "echo Copied from remote file \"/a b/50%%^!.csv\". >>%FILEAUD%"},
    };
    for (const auto& c : cases)
    {
        // Lower-case upsert adds no K line, so the mode is matched with its case. An empty mode
        // still writes M=. The d line needs the staging flag, and staging without a stage database
        // falls back to the target database dw.
        Definition definition;
        c.change(definition);
        EXPECT_EQ(LineStarting(definition.Script(), c.lineStart), c.expected) << c.name;
    }
}

TEST(PdwLoadScript, AFixedWidthFileNamesEachColumnsWidth)
{
    Definition definition;
    definition.load.fileDelimiter = "";
    // An empty delimiter with fileParsed Y is what makes the load fixed width.
    definition.load.fileParsed = "Y";
    Lines lines = definition.Script();
    // No column: the section and the w line all the same, and no t or s line.
    const auto banner = std::find(lines.begin(), lines.end(), "SET COL_WIDTH_CFG_FILE=\"%~dpn0.colwidth.cfg\"");
    ASSERT_NE(banner, lines.end());
    EXPECT_EQ(*(banner + 1), "");
    EXPECT_THAT(lines, Contains("echo w=%COL_WIDTH_CFG_FILE:\"=% >>%PARAMS_CFG_FILE%"));
    EXPECT_EQ(LineStarting(lines, "echo t="), "");
    EXPECT_EQ(LineStarting(lines, "echo s="), "");

    definition.AddColumn("code", "COL1_width_3");
    // The width is the number after _width_, and text after it is ignored, so COL2_width_20
    // trailing text gives 20. The first entry creates the file and the second appends.
    definition.AddColumn("name", "COL2_width_20 trailing text");
    lines = definition.Script();
    EXPECT_EQ(LineStarting(lines, "echo code="), "echo code=3 >%COL_WIDTH_CFG_FILE%");
    EXPECT_EQ(LineStarting(lines, "echo name="), "echo name=20 >>%COL_WIDTH_CFG_FILE%");
}

// The runner makes the files that the script names after itself ("%~dpn0") before it runs: the list holds
// each of them, and dwloader's file of reasons beside its reject file.
TEST(PdwLoadScript, TheFilesBesideTheScriptAreListedForTheRunner)
{
    const struct
    {
        const char* name;
        std::function<void(Definition&)> change;
        Lines files;
    } cases[] = {
        {"delimited", [](Definition&) {}, {".out", ".params.cfg", ".reject.log", ".reject.log.reason"}},
        {"fixed width",
         [](Definition& d) {
             d.load.fileDelimiter = "";
             d.load.fileParsed = "Y";
         },
         {".out", ".colwidth.cfg", ".params.cfg", ".reject.log", ".reject.log.reason"}},
        {"date format",
         [](Definition& d) { d.AddColumn("day", "day", "D", "yyyy-MM-dd"); },
         {".out", ".datefmt.cfg", ".params.cfg", ".reject.log", ".reject.log.reason"}},
    };
    for (const auto& c : cases)
    {
        // Labels every failure in this pass with the case name.
        SCOPED_TRACE(c.name);
        Definition definition;
        c.change(definition);
        const Lines lines = definition.Script();
        EXPECT_EQ(definition.scriptFiles, c.files);
        Lines named;
        // Takes the text after each %~dpn0 up to the next quote: SET FILEAUD="%~dpn0.out" gives
        // .out.
        for (const std::string& line : lines)
            if (const size_t at = line.find("%~dpn0"); at != std::string::npos)
                named.push_back(line.substr(at + 6, line.find('"', at) - at - 6));
        // The reasons file is named in the script only through REJECT_LOG_FILE, never through
        // %~dpn0, so it is added here.
        named.push_back(".reject.log.reason");
        // The exact order was already checked above; sorting both sides checks only that the list
        // and the script name the same files.
        std::sort(named.begin(), named.end());
        Lines listed = definition.scriptFiles;
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, named);
    }
}

TEST(PdwLoadScript, AColumnThatDoesNotNameItsWidthFailsTheScript)
{
    const struct
    {
        const char* sourceColumn;
        const char* error;
    } cases[] = {
        {"COL3_width_10", "ERROR: The source column 'COL3_width_10' was found in column 2, it should be in column 3."},
        {"Amount", "ERROR: An attempt to determine the column width for the source column 'Amount' has failed. The "
                   "source column name must match the format 'COL<col_no>_width_<width>'."},
        {"COL2_width", "ERROR: An attempt to determine the column width for the source column 'COL2_width' has "
                       "failed. The source column name must match the format 'COL<col_no>_width_<width>'."},
    };
    for (const auto& c : cases)
    {
        Definition definition;
        definition.load.fileDelimiter = "";
        definition.load.fileParsed = "Y";
        definition.AddColumn("a", "COL1_width_5");
        definition.AddColumn("b", c.sourceColumn);
        Lines lines;
        std::string error;
        EXPECT_FALSE(definition.Generate(lines, error)) << c.sourceColumn;
        EXPECT_EQ(error, c.error);
        // Generation stops at the failing column but keeps what it wrote, so the last line is the
        // first column's width entry.
        EXPECT_EQ(lines.back(), "echo a=5 >%COL_WIDTH_CFG_FILE%") << "the lines so far stay";
    }
    Definition parsed;
    // Without a fixed width, a source column such as Amount is never parsed and causes no error.
    parsed.load.fileParsed = "Y"; // a delimiter: not fixed width, the source columns are not read
    parsed.AddColumn("a", "Amount");
    EXPECT_EQ(LineStarting(parsed.Script(), "SET COL_WIDTH"), "");
}

TEST(PdwLoadScript, DateAndTimeAreDetectedOnlyForADatedRenameThatApplies)
{
    const struct
    {
        const char* name;
        std::function<void(Definition&)> change;
        bool detection;
    } cases[] = {
        {"sequence-only renames",
         [](Definition& d) {
             d.load.fileNameRename = "a_$SEQUENCE$";
             d.load.triggerName = "t";
             d.load.triggerNameRename = "t_$SEQUENCE$";
         },
         false},
        {"dated trigger rename without a trigger file", [](Definition& d) { d.load.triggerNameRename = "t_$HH$"; },
         false},
        {"dated trigger rename",
         [](Definition& d) {
             d.load.triggerName = "t";
             d.load.triggerNameRename = "t_$YY$";
         },
         true},
        {"dated file rename", [](Definition& d) { d.load.fileNameRename = "a_$MM$"; }, true},
        // Only the name's tokens are variables: the folder is taken as written.
        {"token in the rename folder", [](Definition& d) { d.load.filePathRename = "/arch/$MM$/"; }, false},
    };
    for (const auto& c : cases)
    {
        Definition definition;
        definition.load.sourceConnectionType = 4;
        c.change(definition);
        const Lines lines = definition.Script();
        // Each marker line must appear exactly once when a dated rename applies, and not at all
        // otherwise.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET DATEDELIMS=-/."), c.detection ? 1 : 0) << c.name;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET DATETIME=%TIME% -- %DATE%"), c.detection ? 1 : 0)
            << c.name;
    }
}

TEST(PdwLoadScript, TheTriggerPrefixIsEscapedAndNoPasswordReachesACommandLine)
{
    Definition definition;
    definition.load.sourceConnectionType = 4;
    definition.load.triggerName = "t.trg";
    // A quote and a percent sign, both special to the SQL literal or to the batch line.
    definition.load.triggerPrefix = "it's_100%";
    const Lines lines = definition.Script();
    // Unescaped, the quote would end the SQL literal and "%_[" would start a batch variable reference.
    EXPECT_EQ(LineStarting(lines, "sqlcmd "),
              "sqlcmd %SQLCMD_AUTH% -S %META_SERVER% -d %META_DB% -Q \"UPDATE %META_SCHEMA%dss_parameter SET "
              "dss_parameter_value = NULL WHERE dss_parameter_name like 'it''s_100%%[_]%%'\" >%FILEAUD% 2>&1");
    // The prefix is escaped the same way inside each parameter name.
    EXPECT_EQ(LineStarting(lines, "if defined A sqlcmd"),
              "if defined A sqlcmd %SQLCMD_AUTH% -S %META_SERVER% -d %META_DB% -x -Q \"EXEC "
              "%META_SCHEMA%QvParameterWrite 'it''s_100%%_0','!A!','script load'\" >>%FILEAUD% 2>&1");
    // sqlcmd takes the repository password from SQLCMDPASSWORD; only dwloader, which reads it nowhere
    // else, still gets the target password on its command line.
    for (const std::string& line : lines)
    {
        // No line may pass the repository password through a delayed reference.
        EXPECT_THAT(line, Not(HasSubstr("ZMX_META_PWD^^!"))) << line;
        // Apart from the REM notes, the only line mentioning the target password is the
        // DWLOADER_AUTH setting.
        if (line.find("ZMX_TGT_PWD") != std::string::npos && !line.starts_with("REM "))
        {
            EXPECT_EQ(line, DwloaderAuth);
        }
    }
    EXPECT_THAT(lines, Contains("if defined ZMX_META_PWD SET SQLCMDPASSWORD=!ZMX_META_PWD!"));
}
