// The generated batch files and command lines run through a real batch interpreter: Wine's cmd, named by
// ComSpec through a small wrapper, with the stand-in utilities reached through the Winelib bridge. Skipped
// where Wine or the bridge is missing; the test run's Wine prefix comes from tools/test-env.sh.
#include "StandInUtilities.h"
#include "tests/support/WineCmd.h"

#include "loader/Db2Load.h"
#include "loader/NativeLoadFiles.h"
#include "loader/OracleLoad.h"
#include "loader/PdwExportScript.h"
#include "loader/PdwLoadScript.h"
#include "loader/ScopedProcessVariable.h"
#include "loader/SqlServerLoad.h"
#include "loader/TeradataLoad.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/records/structZmxExportInfo.h"
#include "scripts/BatchScriptBlocks.h"
#include "scripts/RunCommandInterpreter.h"
#include "scripts/ScriptValueCheck.h"
#include "scripts/WriteScriptFile.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Quorvelant;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
class WineBatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // WineCmdMissing gives a non-empty reason when the interpreter cannot be used; the skip
        // comes before folder is set, so TearDown then finds folder empty and removes nothing.
        if (const std::string missing = WineCmdMissing(); !missing.empty())
            GTEST_SKIP() << missing;
        // The process id keeps separate test processes from sharing a folder; tests in one process
        // reuse the name, which is safe only because TearDown removes the whole folder after each
        // test.
        folder = std::filesystem::temp_directory_path() / ("wine_batch_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "work");
        standIns = std::make_unique<StandInUtilities>(folder / "records");
        // A failed ASSERT here ends the test, but TearDown still runs and removes the folder
        // created above.
        ASSERT_TRUE(UseWineCmd(StandInFolder)) << "the Wine prefix cannot be prepared";
    }
    void TearDown() override
    {
        standIns.reset();
        ::unsetenv("STANDIN_LINUX_DIR");
        ::unsetenv("WINEPATH");
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    // Bundles the two callbacks the native loads take: one runs a command line through cmd and
    // returns an int, the other appends each message to log as "level message", which is how the
    // DB2 case matches "9 Unexpected return ...".
    NativeLoadServices Services()
    {
        return NativeLoadServices{
            [](const char* command) {
                const CommandResult result = RunCommandInterpreter(command);
                // Only status 1 or -1 passes the interpreter's exit code on; any other status
                // becomes -3, whatever the exit code was.
                return result.status == 1 || result.status == -1 ? static_cast<int>(result.exitCode) : -3;
            },
            [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; }};
    }

    // Ends in "/" so callers can append a file name directly, as in Work() + "pwned".
    std::string Work() const { return (folder / "work").string() + "/"; }

    // Empty until SetUp sets it; TearDown relies on that to skip removal when SetUp skipped early.
    std::filesystem::path folder;
    std::unique_ptr<StandInUtilities> standIns;
    // Collects the Services() log callback's lines so a failing expectation can print them.
    std::string log;
};

// The batch must hand sqlcmd the password only through SQLCMDPASSWORD: the environment record
// holds it exactly, TGT_PASS stays unset, and the argument record lacks it.
TEST_F(WineBatch, SqlServerBatchRunsTheClientWithThePasswordOnlyInItsEnvironment)
{
    SqlServerLoadInput input;
    input.workDirectory = Work();
    input.objectName = "lt_w";
    input.sequence = 1;
    input.targetUser = "loader";
    // Blank, "&", "!" and "%" in one password: any splitting, command start or expansion by cmd
    // would change the recorded value.
    input.targetPassword = "p w&!x!%y%";
    const SqlServerLoad load(input, Services());
    std::string error;
    ASSERT_TRUE(WriteLoadFile(load.ControlFile(), "BULK INSERT", error));
    ASSERT_TRUE(WriteLoadFile(load.BatchFile(),
                              SqlServerLoad::BatchText(input, false, "srv", "dw", load.ControlFile(), load.OutputLog()),
                              error));
    StandInUtilities::Answer(1, "4");
    CommandResult result;
    {
        // The variable exists only for this block; leaving the braces restores the environment
        // before the checks run.
        const ScopedProcessVariable password("SQLCMDPASSWORD", input.targetPassword);
        result = RunCommandInterpreter(load.CommandLine().str());
    }
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.exitCode, 1u);
    EXPECT_EQ(standIns->Record("env", "sqlcmd"), "SQLCMDPASSWORD=p w&!x!%y%\nTGT_PASS=<unset>\n");
    EXPECT_EQ(standIns->Record("input", "sqlcmd"), "BULK INSERT");
    EXPECT_EQ(ReadText(load.OutputLog().str()), "Stand-in sqlcmd output\r\n   4 Rows successfully loaded.\r\n");
    EXPECT_THAT(standIns->Record("argv", "sqlcmd"), Not(HasSubstr("p w")));
}

// The names that the SQL Server batch line takes from the repository and the target are arguments of sqlcmd
// as written: a percent sign is never expanded, an ampersand never starts a command, a blank or a quote never
// makes a further argument ("-i" would add an input file).
TEST_F(WineBatch, SqlServerBatchTakesItsNamesAsWritten)
{
    // The injected mkdir would create this folder; its absence at the end shows that no text in
    // the names ran as a command.
    const std::string pwned = Work() + "pwned";
    SqlServerLoadInput input;
    input.workDirectory = Work();
    input.objectName = "lt_names";
    input.sequence = 75;
    // One user name carrying a "%...%" reference, an "&" followed by mkdir, quotes and a trailing
    // "-i x".
    const std::string user = "lo%SQLCMDPASSWORD%&mkdir \"" + WindowsPath(pwned) + "\" -i x";
    input.targetUser = user.c_str();
    input.targetPassword = "s3cr3t";
    const SqlServerLoad load(input, Services());
    std::string error;
    ASSERT_TRUE(WriteLoadFile(load.ControlFile(), "BULK INSERT", error));
    ASSERT_TRUE(WriteLoadFile(
        load.BatchFile(),
        SqlServerLoad::BatchText(input, false, "srv|x y", "d(w)\t\"z\"", load.ControlFile(), load.OutputLog()), error));
    StandInUtilities::Answer(0, "4");
    {
        const ScopedProcessVariable password("SQLCMDPASSWORD", input.targetPassword);
        ASSERT_EQ(RunCommandInterpreter(load.CommandLine().str()).exitCode, 0u);
    }
    // The argument record has one argument per line; "-U" is joined to the user, so the whole user
    // text, "-i x" included, must arrive as a single argument right after "-S srv|x y" and before
    // "-d".
    EXPECT_THAT(standIns->Record("argv", "sqlcmd"), HasSubstr("\n-S\nsrv|x y\n-U" + user + "\n-d\nd(w)\t\"z\"\n"));
    EXPECT_EQ(ReadText(load.OutputLog().str()), "Stand-in sqlcmd output\r\n   4 Rows successfully loaded.\r\n");
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

// Runs the Oracle load in three work folders and then a DB2 load whose utility fails.
TEST_F(WineBatch, OracleAndDb2LoadsRunUnderCmd)
{
    // The second work folder holds a blank, the third a single quote: each path still reaches sqlldr as one
    // argument, as written.
    const std::string spaced = Work() + "Data Loads/";
    const std::string quoted = Work() + "Data'S/";
    std::filesystem::create_directories(spaced);
    std::filesystem::create_directories(quoted);
    const struct
    {
        std::string folder;
        const char* password;
        const char* rows;
        // Only the plain folder's expected control argument is wrapped in single quotes; the blank
        // and apostrophe folders expect the path bare.
        std::string control; // sqlldr's argument, as it receives it
    } cases[] = {{Work(), "t!g%r", "3", "control='" + Work() + "zmx_lt_o_2.ctl'"},
                 {spaced, "s p", "5", "control=" + spaced + "zmx_lt_o_2.ctl"},
                 {quoted, "pw", "7", "control=" + quoted + "zmx_lt_o_2.ctl"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        OracleLoadInput oracle;
        oracle.workDirectory = c.folder.c_str();
        oracle.objectName = "lt_o";
        oracle.sequence = 2;
        oracle.schemaQualifiedName = "DW.LT_O";
        oracle.dataFileName = (c.folder + "zmx_lt_o_2.dat").c_str();
        oracle.fileDelimiter = "|";
        oracle.headerRow = true;
        oracle.targetUser = "scott";
        oracle.targetPassword = c.password;
        oracle.connectIdentifier = "ORCL";
        // Set before the load runs so sqlldr reports this case's row count and exits 0.
        StandInUtilities::Answer(0, c.rows);
        OracleLoad oracleLoad(oracle, Services());
        const NativeLoadOutcome loaded = oracleLoad.Run();
        EXPECT_TRUE(loaded.succeeded) << log;
        EXPECT_EQ(loaded.rowsLoaded, std::stoi(c.rows));
        // The password reaches sqlldr through its parameter file, wrapped in double quotes, even
        // when it holds "!", "%" or a blank.
        EXPECT_EQ(standIns->Record("parameters", "sqlldr"), "userid=scott/\"" + std::string(c.password) + "\"@ORCL\n");
        EXPECT_THAT(standIns->Record("argv", "sqlldr"),
                    HasSubstr("\n" + c.control + "\nskip=1\nsilent=header,feedback\n"));
        // After Run the parameter file with the password no longer exists in the work folder.
        EXPECT_FALSE(std::filesystem::exists(oracleLoad.ParameterFile().str()));
    }

    Db2LoadInput db2;
    db2.workDirectory = Work();
    db2.objectName = "lt_d";
    db2.sequence = 3;
    db2.objectSchema = "DW";
    db2.dataFileName = Work() + "zmx_lt_d_3.dat";
    db2.fileDelimiter = "|";
    db2.databaseName = "SAMPLE";
    db2.targetUser = "db2inst";
    db2.targetPassword = "pw";
    StandInUtilities::Answer(4, "0");
    Db2Load db2Load(db2, Services());
    const NativeLoadOutcome failed = db2Load.Run();
    EXPECT_FALSE(failed.succeeded);
    EXPECT_THAT(log, HasSubstr("9 Unexpected return when issuing the db2 command.db2cmd "));
    // The DB2 connect statement, password included, reaches db2cmd through its input rather than
    // its arguments.
    EXPECT_THAT(standIns->Record("input", "db2cmd"), HasSubstr("CONNECT TO SAMPLE USER db2inst USING pw;\n"));
    // The command file is gone even though the run failed.
    EXPECT_FALSE(std::filesystem::exists(db2Load.CommandFile().str()));
}
} // namespace

namespace
{
// Writes the lines as a batch file (CR LF) and runs it through cmd with its output in two files.
CommandResult RunBatchLines(const std::vector<CString>& lines, const std::filesystem::path& batch, std::string& output,
                            std::string& errors)
{
    std::string text;
    for (const CString& line : lines)
        text += line.str() + "\r\n";
    // Binary mode keeps the "\r\n" line ends exactly as built above.
    std::ofstream(batch, std::ios::binary) << text;
    const std::string out = batch.string() + ".out";
    const std::string err = batch.string() + ".err";
    // The batch path is quoted and both streams go to files beside it, which are read back after
    // cmd ends.
    const CommandResult result = RunCommandInterpreter("\"" + batch.string() + "\" >\"" + out + "\" 2>\"" + err + "\"");
    output = ReadText(out);
    errors = ReadText(err);
    return result;
}
} // namespace

// Builds batches from the prologue, wait, file check and move blocks and runs them three ways:
// source missing, move succeeding, move failing.
TEST_F(WineBatch, TheLoadScriptsWaitCheckAndMoveBlocksRunUnderCmd)
{
    const std::string in = WindowsPath(Work() + "in.csv");
    const std::string moved = WindowsPath(Work() + "done_1.csv");
    // Every run uses the same lines except the move target, so the outputs differ only by what the
    // blocks find on disk.
    const auto script = [&](const std::string& target) {
        std::vector<CString> lines;
        AppendBatchPrologue(lines);
        AppendBatchRemark(lines, "CHECK", 85);
        lines.push_back(CString("SET FILEAUD=\"") + WindowsPath(Work() + "blocks.aud").c_str() + "\"");
        // The audit file starts with "started"; the last lines type and delete it, so its contents
        // follow the load lines in the captured output.
        lines.emplace_back("echo started>%FILEAUD%");
        // The file is there: the loop ends before its first wait.
        AppendBatchWaitLoop(lines, in.c_str(), 45);
        AppendBatchFileCheck(lines, in.c_str(), "e");
        AppendBatchMoveFile(lines, in.c_str(), target.c_str(), "LABEL_FILE_MOVED");
        for (const char* line : {"echo 1", "echo Load Completed", "type %FILEAUD% & del %FILEAUD%", "exit 0"})
            lines.emplace_back(line);
        return lines;
    };
    std::string output, errors;

    // With in.csv absent the file check prints -2 and the not-found line and ends the script with
    // exit code 0, before "Load Completed".
    ASSERT_EQ(RunBatchLines(script("\"" + moved + "\""), folder / "missing.bat", output, errors).exitCode, 0u);
    EXPECT_EQ(output, "-2\r\nFile " + in + " was not found.\r\n");

    // Creating the source first makes the wait loop end at once and the move proceed.
    std::ofstream(Work() + "in.csv") << "a|b\n";
    ASSERT_EQ(RunBatchLines(script("\"" + moved + "\""), folder / "moves.bat", output, errors).exitCode, 0u);
    // The move block's message went into the audit file after "started", so it appears last, with
    // a blank before the final CR LF.
    EXPECT_EQ(output, "1\r\nLoad Completed\r\nstarted\r\n" + in + " moved to \"" + moved + "\" \r\n");
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(std::filesystem::exists(Work() + "done_1.csv"));
    EXPECT_FALSE(std::filesystem::exists(Work() + "in.csv"));

    // A target folder that does not exist: status -3, and the audit text goes to standard error.
    std::ofstream(Work() + "in.csv") << "a|b\n";
    // The exit code is not asserted here; only the printed status and text are checked.
    RunBatchLines(script("\"" + WindowsPath(Work() + "nowhere/x.csv") + "\""), folder / "fails.bat", output, errors);
    EXPECT_EQ(output, "-3\r\n" + in + " not moved\r\n");
    // move's own complaint comes first: the block sends only move's output to NUL.
    EXPECT_TRUE(errors.ends_with("\r\nstarted\r\n")) << errors;
    // A failed move leaves the source file where it was.
    EXPECT_TRUE(std::filesystem::exists(Work() + "in.csv"));
}

// The trigger section's store lines, as the load script writes them, run under cmd with the fields as its
// parsing lines leave them (quotes doubled); each call's query then runs on the test repository. Wine's cmd
// mis-runs the parsing lines themselves (an unquoted "for /F" option list, "!V:a=b!"), so they are checked
// as text only.
using WineBatchRepositoryTest = WineBatch;

// Takes the load script's trigger store lines, runs them with fields A to E set as the parsing
// lines would leave them, and replays the recorded queries on the test repository.
TEST_F(WineBatchRepositoryTest, TriggerFieldsReachTheRepositoryParameterAsWritten)
{
    const TestRepository repository("trigger_fields");
    structZmxObject object;
    object.name = "lt_sales";
    object.schema = "dbo";
    structZmxLoadInfo load;
    load.filePath = "/src/";
    load.fileName = "sales.csv";
    load.fileDelimiter = "|";
    load.sourceConnectionType = 4;
    load.triggerName = "sales.trg";
    // The quote and percent in the prefix show in the parameter names: "O''Neil_100%_0" in the
    // query, "O'Neil_100%_0" once stored.
    load.triggerPrefix = "O'Neil_100%";
    std::vector<CString> script;
    std::vector<CString> scriptFiles;
    CString errorText;
    ASSERT_TRUE(GeneratePdwLoadScript("/data/zmx_lt_sales_1.dat", object, load, *CreateColumnList(),
                                      structZmxConnection(), "pdw01", "dw", "meta01", "metadb", "dbo.", script,
                                      scriptFiles, errorText))
        << errorText.str();

    std::vector<CString> lines;
    AppendBatchPrologue(lines);
    for (const char* line : {"SET SQLCMD_AUTH=-U meta", "SET META_SERVER=meta01", "SET META_DB=metadb"})
        lines.emplace_back(line);
    lines.push_back(CString("SET META_SCHEMA=") + TestRepository::SchemaPrefix().c_str());
    lines.push_back(CString("SET FILEAUD=\"") + WindowsPath(Work() + "trigger.aud").c_str() + "\"");
    size_t stores = 0;
    // Store lines are picked by their start "if defined " together with a call of
    // QvParameterWrite; all other script lines are left out.
    for (const CString& line : script)
        if (line.str().starts_with("if defined ") && line.str().find("QvParameterWrite") != std::string::npos)
        {
            lines.push_back(line);
            ++stores;
        }
    // One store line per field A to E; a different count means the script's trigger section
    // changed shape.
    ASSERT_EQ(stores, 5u);

    // D is empty in the trigger file: its parameter is not written. No value holds "!": Wine's cmd scans an
    // expanded value again for it, where Windows' does not.
    const ScopedProcessVariable a("A", "it''s & \"\"quoted\"\" | <x>");
    const ScopedProcessVariable b("B", "100% ^ (done)");
    const ScopedProcessVariable c("C", "$(ZMX_META_PWD)");
    const ScopedProcessVariable e("E", "rest,with,commas");
    ::unsetenv("D");
    StandInUtilities::Answer(0, "none");
    std::string output, errors;
    ASSERT_EQ(RunBatchLines(lines, folder / "trigger.bat", output, errors).exitCode, 0u) << errors;

    const std::string call = "EXEC " + TestRepository::SchemaPrefix() + "QvParameterWrite ";
    const std::string queries = standIns->Record("queries", "sqlcmd");
    EXPECT_EQ(queries, call + "'O''Neil_100%_0','it''s & \"quoted\" | <x>','script load'\n" + call
                           + "'O''Neil_100%_1','100% ^ (done)','script load'\n" + call
                           + "'O''Neil_100%_2','$(ZMX_META_PWD)','script load'\n" + call
                           + "'O''Neil_100%_4','rest,with,commas','script load'\n");
    // The repository's procedure is called; the test database speaks CALL rather than EXEC.
    std::istringstream calls(queries);
    for (std::string query; std::getline(calls, query);)
    {
        // Each query reads "EXEC <procedure> <arguments>": position 5 is just past "EXEC ", and
        // the next blank ends the procedure name, so "EXEC s.P 'a','b'" becomes "CALL
        // s.P('a','b')".
        const size_t arguments = query.find(' ', 5);
        repository.Execute("CALL " + query.substr(5, arguments - 5) + "(" + query.substr(arguments + 1) + ")");
    }
    // The stored values equal the original fields, shown with "|" between name and value, sorted
    // by name.
    EXPECT_EQ(repository.Query("SELECT dss_parameter_name, dss_parameter_value FROM dss_parameter "
                               "WHERE dss_parameter_name LIKE 'O''Neil%' ORDER BY 1"),
              "O'Neil_100%_0|it's & \"quoted\" | <x>\nO'Neil_100%_1|100% ^ (done)\n"
              "O'Neil_100%_2|$(ZMX_META_PWD)\nO'Neil_100%_4|rest,with,commas");
}

namespace
{
// Language lookups find nothing for any key.
class NoLanguages : public IScriptLanguages
{
public:
    std::optional<ScriptLanguage> GetByKey(int32_t) override { return std::nullopt; }
};

// Parameters as a repository might hold them: one value with a line end and a command after it.
class HostileParameters : public IHostScriptRepository
{
public:
    // Script lookups by name always fail, and extended property tokens come back unexpanded.
    bool LookUpHostScriptByName(const CString&, CString&, CString&) override { return false; }
    CString ExpandExtendedPropertyTokens(const CString& text, const CString&, ScriptValueCheck&) override
    {
        return text;
    }
    // Replaces "$Pday$" by "Monday" and "$Pbad$" by a value with CR LF and a mkdir; the bad value
    // is handed to the check before replacing, which is where the writer is expected to refuse it.
    CString ExpandParameters(const CString& text, ScriptValueCheck& check) override
    {
        CString out = text;
        out.Replace("$Pday$", "Monday");
        const CString bad = ("x\r\nmkdir \"" + WindowsPath(pwned) + "\"").c_str();
        if (out.Find("$Pbad$") >= 0)
            check.TokenValue("$Pbad$", bad);
        out.Replace("$Pbad$", bad);
        return out;
    }
    // Set by the test before any script is written, so the bad value names the folder the test
    // looks for.
    std::string pwned;
};
} // namespace

// The host-script writer's prologue under cmd: every value arrives in its variable as written; a value or
// a token's value with a line end, and a name that cmd would act on, are refused before anything is written.
TEST_F(WineBatch, HostScriptVariablesArriveAsDataOrAreRefused)
{
    NoLanguages languages;
    HostileParameters parameters;
    // Adds each entry as a named variable and writes a 'W' host script into the work folder with
    // the given body; a refusal arrives as a std::runtime_error, as the refused cases below
    // expect.
    const auto write = [&](const std::vector<std::pair<const char*, std::string>>& entries, const char* body) {
        ScriptEnvironment environment;
        for (const auto& [name, value] : entries)
            environment.AddNamed(false, name, value.c_str(), false, true);
        return WriteScriptFile(Work(), "zmx_host", false, "", MakeScriptTypeFromChar('W'), environment,
                               MakeScriptLineSource({body}), languages, parameters);
    };
    const std::string pwned = Work() + "pwned";
    parameters.pwned = pwned;
    // Mixes "&" with a redirect to pwned, "|", parentheses, "^", "<>", "%PATH%", "!PATH!", quotes,
    // a "$Pday$" token and shell-like texts; the audit must show all of it unchanged, "$Pday$"
    // included.
    const std::string hostile = "a&echo x>\"" + WindowsPath(pwned)
                                + "\" | (b) ^c <d> %PATH% !PATH! \"e\" $Pday$"
                                  " ; `id` $(id) 'q' &REM r :: c";
    // The names gain the prefix ZMX_, and the body "set ZMX_" lists every such variable, which
    // ends up in the audit file.
    const auto script = write({{"A", hostile}, {"B", "tab\there"}}, "set ZMX_");
    ASSERT_EQ(RunCommandInterpreter(script->CommandLine().str()).exitCode, 0u);
    // Exactly A then B are listed, with B's tab kept.
    EXPECT_EQ(ReadText(script->auditPath.str()), "ZMX_A=" + hostile + "\r\nZMX_B=tab\there\r\n");
    EXPECT_EQ(ReadText(script->errorPath.str()), "");

    struct Refused
    {
        std::vector<std::pair<const char*, std::string>> entries;
        const char* body;
        std::string message;
    };
    // Three refusals: a variable value with CR LF, a name holding "&", and a token value with CR
    // LF in the script body.
    const Refused refused[] = {
        {{{"A", "a\r\nmkdir \"" + WindowsPath(pwned) + "\""}},
         "set ZMX_",
         "The value of script variable ZMX_A holds a line end (character 13), which a line of the batch script cannot "
         "hold; the batch script is not written."},
        {{{"PARAM_x&echo", "1"}},
         "set ZMX_",
         "The name of the script variable \"ZMX_PARAM_x&echo\" holds a character that the command interpreter would "
         "act on; the script is not written."},
        {{},
         "echo $Pbad$",
         "The value of the token $Pbad$ of line 1 of the script " + Work()
             + "zmx_hosta.bat holds a line end (character 13), which a line of the script cannot hold; the script is "
               "not written."},
    };
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.message);
        // A script that is written anyway is also run, so any command it lets through would create
        // pwned before the failure is recorded.
        try
        {
            const auto written = write(c.entries, c.body);
            RunCommandInterpreter(written->CommandLine().str());
            ADD_FAILURE() << "written";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    // No case, accepted or refused, created the folder.
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

// The Teradata load's batch line under cmd: the session counts of the load options are arguments of the
// utility, never commands of their own.
TEST_F(WineBatch, TeradataSessionCountsReachTheUtilityAsArguments)
{
    const std::string pwned = Work() + "pwned";
    TeradataLoadInput input;
    input.scripts.tempDatabase = "TMPDB";
    input.scripts.shortName = "sn";
    input.scripts.database = "DW";
    input.scripts.objectName = "lt_tw";
    input.scripts.dataFileName = (Work() + "zmx_lt_tw_4.dat").c_str();
    input.scripts.fileDelimiter = "|";
    input.scripts.logonId = "tdprod";
    input.scripts.targetUser = "loader";
    input.scripts.minSessions = "1";
    // The maximum session count carries "&" followed by a mkdir of pwned.
    input.scripts.maxSessions = ("4&mkdir \"" + WindowsPath(pwned) + "\"").c_str();
    input.workDirectory = Work().c_str();
    input.objectName = "lt_tw";
    input.sequence = 4;
    input.targetPassword = "pw";
    input.rowsRead = 2;
    StandInUtilities::Answer(0, "2");
    // The third argument runs the utility's command through cmd and returns only its exit code,
    // ignoring the status.
    TeradataLoad load(input, Services(),
                      [](const char* command) { return static_cast<int>(RunCommandInterpreter(command).exitCode); });
    load.RunLocal();
    // "4&mkdir" must come through as one argument after "-M", showing the "&" started no command.
    EXPECT_THAT(standIns->Record("argv", "fastload"), HasSubstr("\n-N\n1\n-M\n4&mkdir\n"));
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

// The PDW export script under cmd with hostile texts: where it can hold them they reach the control file and
// sqlcmd's arguments as data and the script runs to its end; where no batch line can hold them (a line end),
// or where the script would expand them unquoted, the script is refused with the field named.
TEST_F(WineBatch, PdwExportScriptTakesHostileTextsAsDataOrIsRefused)
{
    const std::string pwned = Work() + "pwned";
    const std::string mkdir = "mkdir \"" + WindowsPath(pwned) + "\"";
    CZmxMetaCom metaCom;
    structZmxObject exportObject;
    exportObject.name = "exp_sales";
    structZmxConnection source;
    source.attributes.dbServer = "srv";
    source.attributes.dbPort = "1433";
    source.databaseId = "dw";
    structZmxConnection connection;
    // The work folder as a Windows path with a single trailing backslash, taken from Work()
    // without its "/".
    connection.workDir = (WindowsPath(Work().substr(0, Work().size() - 1)) + "\\").c_str();
    // Each call starts from one export with a single varchar column, applies the case's change,
    // generates the script lines and copies the generator's error text out; it returns whether
    // generation succeeded.
    const auto generate = [&](const std::function<void(structZmxExportInfo&, structZmxColumnList&)>& change,
                              std::vector<CString>& lines, CString& error) {
        structZmxExportInfo info;
        info.tableName = "exp_sales";
        info.exportFormat = "D";
        info.exportRoutine = "sqlcmd";
        info.fileDelimiter = "|";
        info.headerRowInd = 'N';
        std::unique_ptr<structZmxColumnList> columns = CreateColumnList();
        columns->valid = true;
        columns->count = 1;
        columns->columns[1].name = "note";
        columns->columns[1].sourceColumn = "note";
        columns->columns[1].dataType = "varchar(20)";
        change(info, *columns);
        // The text passed here also holds "&", a mkdir and a trailing "^", yet generation is
        // expected to succeed.
        PdwExportScript script(metaCom, "Product", ("for & " + mkdir + " ^").c_str(), "", "dbo.sales", 7, exportObject,
                               info, source, connection, columns);
        const bool generated = script.Generate(lines);
        error = script.errorText;
        return generated;
    };

    std::vector<CString> lines;
    CString error;
    ASSERT_TRUE(generate(
        [&](structZmxExportInfo& info, structZmxColumnList&) {
            // The options are split at blanks into sqlcmd arguments: "&", "mkdir", the path, "|"
            // and "x" each arrive as their own argument, never as commands.
            info.exportOptions = ("-t 30 & " + mkdir + " | x").c_str();
            // The where clause holds "%", "&", "^", "|" and "<>" and must reach the control file
            // as written.
            info.whereClause = "WHERE note LIKE '%&%' OR note = '(^|<x>)'";
        },
        lines, error))
        << error.str();
    std::string output, errors;
    StandInUtilities::Answer(0, "none");
    // Wine's cmd leaves an undefined "!ZMX_PWD!" as it stands: the login is given.
    const ScopedProcessVariable user("ZMX_USER", "exporter");
    const ScopedProcessVariable password("ZMX_PWD", "pw");
    ASSERT_EQ(RunBatchLines(lines, folder / "export.bat", output, errors).exitCode, 0u) << errors;
    // Reaching "Export script Completed" shows that every line ran to the script's end.
    EXPECT_EQ(output, "1\r\nExport script Completed\r\n");
    EXPECT_THAT(standIns->Record("input", "sqlcmd"), HasSubstr("WHERE note LIKE '%&%' OR note = '(^|<x>)' \r\n"));
    EXPECT_THAT(standIns->Record("argv", "sqlcmd"),
                HasSubstr("\n-U\nexporter\n-d\ndw\n-h-1\n-s\n-w10000\n-b\n-i\n" + Work() + "zmx_exp_sales7.ctl\n-o\n"
                          + Work() + "zmx7.dat\n-t\n30\n&\nmkdir\n" + pwned + "\n|\nx\n"));

    struct Refused
    {
        std::function<void(structZmxExportInfo&, structZmxColumnList&)> change;
        const char* message;
    };
    // Refused: "&" in the table name, CR or LF in the where clause, options or transformation, "!"
    // in the file name, "$(" and a leading ":" in texts that end up in the control file.
    const Refused refused[] = {
        {[&](structZmxExportInfo& i, structZmxColumnList&) { i.tableName = ("exp&" + mkdir).c_str(); },
         "The name of export exp&mkdir"},
        {[&](structZmxExportInfo& i, structZmxColumnList&) { i.whereClause = ("WHERE 1 = 1\r\n" + mkdir).c_str(); },
         "The where clause of export exp_sales holds a line end (character 13), which a line of the PDW export "
         "script cannot hold; the PDW export script is not written."},
        {[&](structZmxExportInfo& i, structZmxColumnList&) { i.exportOptions = ("-t 30\n" + mkdir).c_str(); },
         "The export options of export exp_sales holds a line end"},
        {[&](structZmxExportInfo&, structZmxColumnList& c) { c.columns[1].transformCode = ("note\n" + mkdir).c_str(); },
         "The transformation of column 1 of export exp_sales holds a line end"},
        {[&](structZmxExportInfo& i, structZmxColumnList&) { i.fileName = "out!ZMX_PWD!.csv"; },
         "The file name of export exp_sales holds \"!\""},
        // The control file is sqlcmd's script: its variables and its commands at a line's start.
        {[&](structZmxExportInfo& i, structZmxColumnList&) { i.whereClause = "WHERE note = '$(ZMX_PWD)'"; },
         "The where clause of export exp_sales holds \"$(\", which sqlcmd would replace by a variable of its "
         "environment; the PDW export script is not written."},
        {[&](structZmxExportInfo& i, structZmxColumnList&) { i.whereClause = ":!! " + mkdir; },
         "The where clause of export exp_sales holds \":\", which sqlcmd would take as its own command"},
        {[&](structZmxExportInfo&, structZmxColumnList& c) { c.columns[1].transformCode = "'$(ZMX_USER)'"; },
         "The transformation of column 1 of export exp_sales holds \"$(\""},
    };
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.message);
        std::vector<CString> refusedLines;
        // A refused case must fail generation and name the field in the error; lines are not run.
        EXPECT_FALSE(generate(c.change, refusedLines, error));
        EXPECT_THAT(error.str(), HasSubstr(c.message));
    }
    // Neither the accepted script nor any refused case created the folder.
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

// The PDW load script under cmd with hostile texts: its parameter and date format files get them as data;
// a line end, or a character that the script would act on where it expands the name, refuses the script with
// the field named. Wine's cmd mis-runs some of the script's other lines (PLATFORM.md), so the lines that set
// the names and write the two files run here.
TEST_F(WineBatch, PdwLoadScriptTakesHostileTextsAsDataOrIsRefused)
{
    const std::string pwned = Work() + "pwned";
    const std::string mkdir = "mkdir \"" + WindowsPath(pwned) + "\"";
    // Each call starts from a load whose file name, load mode, character set and date format all
    // hold texts cmd would act on, applies the case's change and generates the script with its
    // error text.
    const auto generate =
        [&](const std::function<void(structZmxObject&, structZmxLoadInfo&, structZmxColumnList&)>& change,
            std::vector<CString>& lines, CString& error) {
            structZmxObject object;
            object.name = "lt_sales";
            object.schema = "dbo";
            structZmxLoadInfo load;
            load.filePath = "/src/";
            load.fileName = "sales & (1).csv^";
            load.fileDelimiter = "|";
            load.enclosedBy = "\"";
            load.sourceConnectionType = 1;
            load.pdwLoadMode = ("Append & " + mkdir + " | x %PATH% ; `id` $(id) 'q' \"r\" REM :: y").c_str();
            load.charset = ("UTF8 & " + mkdir).c_str();
            std::unique_ptr<structZmxColumnList> columns = CreateColumnList();
            columns->count = 1;
            columns->columns[1].name = "c1";
            columns->columns[1].sourceColumn = "c1";
            columns->columns[1].transformType = "D";
            columns->columns[1].transformCode = ("yyyy-MM-dd & " + mkdir + " <x>").c_str();
            change(object, load, *columns);
            std::vector<CString> scriptFiles;
            return GeneratePdwLoadScript("/data/zmx_lt_sales_1.dat", object, load, *columns, structZmxConnection(),
                                         "pdw01", "dw", "meta01", "metadb", "dbo.", lines, scriptFiles, error);
        };

    std::vector<CString> script;
    CString error;
    ASSERT_TRUE(generate([](structZmxObject&, structZmxLoadInfo&, structZmxColumnList&) {}, script, error))
        << error.str();
    std::vector<CString> lines;
    // Keeps the prologue, the lines that set and check the names, and the lines that set and write
    // the two configuration files; every other line is dropped before running.
    for (const CString& line : script)
    {
        const std::string text = line.str();
        const bool prologue = text == "@echo off" || text.starts_with("setlocal ");
        const bool names =
            text.starts_with("REM ") || text.starts_with("SET LOAD_FILE=")
            || text.starts_with("if defined ZMX_LOAD_TABLE") || text.starts_with("if defined ZMX_LOAD_DB")
            || text.starts_with("if defined ZMX_TGT_SERVER") || text.starts_with("if defined ZMX_LOAD_SCHEMA");
        const bool files = text.starts_with("SET DATE_FMT_CFG_FILE=") || text.starts_with("SET PARAMS_CFG_FILE=")
                           || text.starts_with("SET REJECT_LOG_FILE=")
                           || (text.starts_with("echo ")
                               && (text.find("%DATE_FMT_CFG_FILE%") != std::string::npos
                                   || text.find("%PARAMS_CFG_FILE%") != std::string::npos));
        if (prologue || names || files)
            lines.push_back(line);
    }
    std::string output, errors;
    // The kept lines must run with nothing on standard error.
    ASSERT_EQ(RunBatchLines(lines, folder / "load.bat", output, errors).exitCode, 0u) << errors;
    EXPECT_EQ(errors, "");
    // The files are expected beside the batch: load.bat gives load.params.cfg and
    // load.datefmt.cfg.
    const std::string parameters = ReadText(folder / "load.params.cfg");
    // Each value ends with a blank before CR LF; "%PATH%", "$(id)" and the quotes stay unexpanded
    // in the load mode line.
    EXPECT_THAT(parameters, HasSubstr("S=pdw01 \r\nT=dw.dbo.lt_sales \r\nM=Append & " + mkdir
                                      + " | x %PATH% ; `id` $(id) 'q' \"r\" REM :: y \r\n"));
    EXPECT_THAT(parameters, HasSubstr("e=UTF8 & " + mkdir + " \r\n"));
    // The date format file holds only column c1's line, with "&" and "<x>" kept.
    EXPECT_EQ(ReadText(folder / "load.datefmt.cfg"), "c1=yyyy-MM-dd & " + mkdir + " <x> \r\n");

    struct Refused
    {
        std::function<void(structZmxObject&, structZmxLoadInfo&, structZmxColumnList&)> change;
        const char* message;
    };
    // Refused: "&" or "!" in a name the script expands, and a line end (LF or CR LF) in the file
    // name, character set or date format.
    const Refused refused[] = {
        {[&](structZmxObject& o, structZmxLoadInfo&, structZmxColumnList&) { o.name = ("lt&" + mkdir).c_str(); },
         "holds \"&\", which the command interpreter would act on where the PDW load script expands it; the PDW load "
         "script is not written."},
        {[&](structZmxObject& o, structZmxLoadInfo&, structZmxColumnList&) { o.schema = "dbo!ZMX_TGT_PWD!"; },
         "The schema of load table lt_sales holds \"!\""},
        {[&](structZmxObject&, structZmxLoadInfo& l, structZmxColumnList&) {
             l.fileName = ("s.csv\n" + mkdir).c_str();
         },
         "The file name of load table lt_sales holds a line end (character 10), which a line of the PDW load script "
         "cannot hold; the PDW load script is not written."},
        {[&](structZmxObject&, structZmxLoadInfo& l, structZmxColumnList&) {
             l.charset = ("UTF8\r\n" + mkdir).c_str();
         },
         "The character set of load table lt_sales holds a line end"},
        {[&](structZmxObject&, structZmxLoadInfo&, structZmxColumnList& c) {
             c.columns[1].transformCode = ("yyyy\n" + mkdir).c_str();
         },
         "The date format of a column of load table lt_sales holds a line end"},
    };
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.message);
        std::vector<CString> refusedLines;
        // Generation must fail with the field named; the refused lines are never run.
        EXPECT_FALSE(generate(c.change, refusedLines, error));
        EXPECT_THAT(error.str(), HasSubstr(c.message));
    }
    // Neither the accepted lines nor any refused case created the folder.
    EXPECT_FALSE(std::filesystem::exists(pwned));
}
