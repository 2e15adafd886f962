// The Parallel Data Warehouse load runner end to end: the script file really written, the command really
// run through the command interpreter named by ComSpec, here a stand-in that records the script and
// answers with the output the case needs.
#include "StandInUtilities.h"

#include "loader/PdwLoadRunner.h"
#include "loader/SplitScriptLines.h"
#include "scripts/RunCommandInterpreter.h"
#include "tests/support/PlantedNames.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

using namespace Quorvelant;
using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
// Both passwords carry characters the command interpreter treats specially (&, !, %, quotes), so a
// leak into the script text or the command line would be visible. The checks below look for the
// prefixes "tgt p" and "meta'pw".
constexpr const char* TargetPassword = "tgt p&w!%x%";
constexpr const char* MetaPassword = "meta'pw\"";

// Stub repository: no host script is ever found, and token and parameter expansion hand the text
// back unchanged, so script lines reach the written file exactly as given.
class NoHostScripts : public IHostScriptRepository
{
public:
    bool LookUpHostScriptByName(const CString&, CString&, CString&) override { return false; }
    CString ExpandExtendedPropertyTokens(const CString& text, const CString&, ScriptValueCheck&) override
    {
        return text;
    }
    CString ExpandParameters(const CString& text, ScriptValueCheck&) override { return text; }
};

// Stub that answers no language for any key. WriterAndCommandFailures replaces the factory that
// makes it with one that throws.
class NoLanguages : public IScriptLanguages
{
public:
    std::optional<ScriptLanguage> GetByKey(int32_t) override { return std::nullopt; }
};

class PdwLoadRunner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("pdw_runner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "work");
        standIns = std::make_unique<StandInUtilities>(folder / "records");
        ::setenv("ComSpec", (std::string(StandInFolder) + "/pdw-interpreter").c_str(), 1);
        object.objKey = 1234;
        object.name = "lt_sales";
        load.pdwLoadMode = "FastAppend";
        // The runner calls this to fill the script environment. The four named values hold both
        // passwords, and the job variables carry the task key the runner passes in.
        services.addEnvironment = [this](ScriptEnvironment& environment, int32_t taskKey) {
            environment.AddNamed(false, "META_USER", "meta", true, true);
            environment.AddNamed(false, "META_PWD", MetaPassword, true, true);
            environment.AddNamed(false, "TGT_USER", "loader", true, true);
            environment.AddNamed(false, "TGT_PWD", TargetPassword, true, true);
            environment.AddJobVariables(false, 42, 7, "Nightly", taskKey, object.name);
        };
        services.makeLanguages = [] { return std::make_unique<NoLanguages>(); };
        services.repository = &hostScripts;
        services.log = [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; };
        // Only a status of 1 passes the interpreter's exit code through; any other status becomes
        // -3.
        services.runCommand = [](const char* command) {
            const CommandResult result = RunCommandInterpreter(command);
            return result.status == 1 ? static_cast<int>(result.exitCode) : -3;
        };
        // The runner receives the address of onRunFinished. It is set after a failed load and left
        // empty after a writer or command failure.
        services.onRunFinished = &onRunFinished;
    }
    void TearDown() override
    {
        standIns.reset();
        std::filesystem::remove_all(folder);
    }

    void Answer(const std::string& output, const std::string& errors = "")
    {
        std::ofstream(folder / "records" / "answer.out", std::ios::binary) << output;
        std::ofstream(folder / "records" / "answer.err", std::ios::binary) << errors;
    }

    // Writes a batch ('B') script of three lines, one of them empty, with sequence 42. Job and
    // task 0 mean the load runs outside a job.
    bool Run(int32_t jobNumber = 0, int32_t taskNumber = 0, const std::vector<CString>& scriptFiles = {})
    {
        return ExecutePdwLoadWinScript(MakeScriptTypeFromChar('B'), {"echo first", "", "dwloader %DWLOADER_AUTH%"},
                                       scriptFiles, object, target, load, Work(), 42, jobNumber, taskNumber, services);
    }

    std::string Work() const { return (folder / "work").string() + "/"; }
    std::string Record(const std::string& name) const { return ReadText(folder / "records" / name); }

    std::filesystem::path folder;
    std::unique_ptr<StandInUtilities> standIns;
    structZmxObject object;
    structZmxTarget target;
    structZmxLoadInfo load;
    NoHostScripts hostScripts;
    PdwLoadRunServices services;
    std::function<void()> onRunFinished;
    std::string log;
};
} // namespace

TEST_F(PdwLoadRunner, ASuccessfulScriptAddsUpTheRowsDwloaderReports)
{
    // The first line "1" is the result code and is not logged. The 999 line lacks the "Status:
    // Completed" prefix and is not counted. That gives 100+50 = 150 rows read, 2+0 = 2 rejected,
    // and 148 loaded. Trailing blanks are trimmed in the log.
    Answer("1\r\nLoad Completed\r\nLoad of dw.dbo.lt_sales\r\n"
           "Status: Completed, Total Rows Processed: 100, Total Rows Rejected: 2\r\n"
           "Total Rows Processed: 999 without the status\r\n"
           "Status: Completed, Total Rows Processed: 50, Total Rows Rejected: 0   \r\n");
    EXPECT_TRUE(Run());
    EXPECT_EQ(log, "3 Load Completed\n"
                   "3 Load of dw.dbo.lt_sales\n"
                   "3 Status: Completed, Total Rows Processed: 100, Total Rows Rejected: 2\n"
                   "3 Total Rows Processed: 999 without the status\n"
                   "3 Status: Completed, Total Rows Processed: 50, Total Rows Rejected: 0\n"
                   "3 Load completed. 150 rows read, 148 rows loaded.\n");

    // Outside a job the script is named after the load table and the sequence; its output goes to the
    // audit file, its errors to the error file (the batch form has no arguments before the redirections).
    const std::string script = Work() + "zmx_lt_sales_42a.bat";
    // There are two spaces between the quoted script and the first redirection.
    EXPECT_EQ(standIns->InterpreterLog(),
              "\"" + script + "\"  >\"" + Work() + "zmx_lt_sales_42a.aud\" 2>\"" + Work() + "zmx_lt_sales_42a.err\"\n");
    const std::string text = Record("script.bat");
    EXPECT_TRUE(text.starts_with("@echo off\r\n")) << text;
    EXPECT_TRUE(text.ends_with("\r\necho first\r\n\r\ndwloader %DWLOADER_AUTH%\r\n")) << text;
    EXPECT_THAT(text, HasSubstr("SET ZMX_TASK_KEY=1234\r\n"));

    // The passwords reach the script only through its environment, and leave this process's afterwards.
    EXPECT_THAT(Record("env.interpreter"), HasSubstr(std::string("ZMX_TGT_PWD=") + TargetPassword + "\n"));
    EXPECT_THAT(Record("env.interpreter"), HasSubstr(std::string("ZMX_META_PWD=") + MetaPassword + "\n"));
    // Neither the script text, nor the interpreter's arguments, nor the log may hold either
    // password.
    for (const std::string& shown : {text, Record("argv.interpreter"), log})
    {
        EXPECT_THAT(shown, Not(HasSubstr("tgt p"))) << shown;
        EXPECT_THAT(shown, Not(HasSubstr("meta'pw"))) << shown;
    }
    // Once the run ends, the runner has removed the secret variables from its own environment.
    EXPECT_EQ(std::getenv("ZMX_TGT_PWD"), nullptr);
    EXPECT_EQ(std::getenv("ZMX_META_PWD"), nullptr);
}

TEST_F(PdwLoadRunner, AFailedScriptLogsItsMessageAsAnErrorAndHandsItsErrorsToStandardError)
{
    // Result code -2: the first message line is logged at level 2 and later lines at level 3.
    Answer("-2\r\nLoad failed with return status 7. See error log for details.\r\nLoad of dw.dbo.lt_sales\r\n",
           "Load of dw.dbo.lt_sales\r\nrejected row\r\n");
    EXPECT_FALSE(Run(7, 0));
    EXPECT_EQ(log, "2 Load failed with return status 7. See error log for details.\n3 Load of dw.dbo.lt_sales\n");
    // Within a job the script is named after job, task and object; task 0 takes the object's key.
    EXPECT_THAT(standIns->InterpreterLog(), HasSubstr("zmx_7_0_1234a.bat"));
    EXPECT_THAT(Record("script.bat"), HasSubstr("SET ZMX_TASK_KEY=1234\r\n"));

    // After a failed load, calling onRunFinished copies the error file byte for byte to standard
    // error, CRLFs included.
    ASSERT_TRUE(onRunFinished);
    ::testing::internal::CaptureStderr();
    onRunFinished();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Load of dw.dbo.lt_sales\r\nrejected row\r\n");
}

TEST_F(PdwLoadRunner, OutputThatDoesNotStartWithTheResultCodeFails)
{
    const struct
    {
        const char* output;
        const char* log;
    } cases[] = {
        {"", ""},
        {"\r\nLoad Completed\r\n", "2 Load Completed\n"},
        {"done\r\n", ""},
        // A wait action of "skip" ends the script at the file check with code 1: a load of no rows.
        {"1\r\nFile !TRIG_FILE! was not found.\r\n",
         "3 File !TRIG_FILE! was not found.\n3 Load completed. 0 rows read, 0 rows loaded.\n"},
    };
    for (const auto& c : cases)
    {
        log.clear();
        Answer(c.output);
        // The run succeeds exactly when the output begins with the code 1.
        EXPECT_EQ(Run(), std::string(c.output).starts_with("1")) << c.output;
        EXPECT_EQ(log, c.log) << c.output;
    }
}

// Counts beyond 32 bits are reported as dwloader wrote them.
TEST_F(PdwLoadRunner, CountsAreAddedUpInFull)
{
    // Each count exceeds 32 bits: 3000000000+4294967296 = 7294967296 read, and minus 1 rejected
    // gives 7294967295 loaded.
    Answer("1\nok\nStatus: Completed, Total Rows Processed: 3000000000, Total Rows Rejected: 1\n"
           "Status: Completed, Total Rows Processed: 4294967296, Total Rows Rejected: 0\n");
    EXPECT_TRUE(Run());
    EXPECT_THAT(log, HasSubstr("Load completed. 7294967296 rows read, 7294967295 rows loaded."));
}

TEST_F(PdwLoadRunner, ALongLineIsReadInPiecesAndAMarkerCutByAPieceIsNotSeen)
{
    const std::string status = "Status: Completed, Total Rows Processed: 10, Total Rows Rejected: 1";
    // The 254 x's fill one piece, so "tail" is logged as a line of its own. The 240 y's push the
    // first status past the piece end, so its marker is split and only the second status counts:
    // 10 read, 1 rejected, 9 loaded.
    Answer("1\nok\n" + std::string(254, 'x') + "tail\n" + std::string(240, 'y') + status + "\n" + status + "\n");
    EXPECT_TRUE(Run());
    EXPECT_THAT(log, HasSubstr("\n3 tail\n"));
    EXPECT_THAT(log, HasSubstr("Load completed. 10 rows read, 9 rows loaded."));
}

TEST_F(PdwLoadRunner, WriterAndCommandFailuresAreLoggedAndLeaveNoSecretBehind)
{
    // When building the languages throws, the script is never run. The exception text is logged at
    // level 2, and onRunFinished stays empty.
    services.makeLanguages = []() -> std::unique_ptr<IScriptLanguages> {
        throw std::runtime_error("the repository went away");
    };
    EXPECT_FALSE(Run());
    EXPECT_EQ(log, "2 Error running script:\n\nthe repository went away\n");
    EXPECT_FALSE(onRunFinished);

    services.makeLanguages = [] { return std::make_unique<NoLanguages>(); };
    log.clear();
    ::setenv("STANDIN_EXIT", "5", 1);
    Answer("1\r\nLoad Completed\r\n");
    EXPECT_FALSE(Run());
    EXPECT_EQ(log, "2 ERROR: Unexpected failure while executing the PDW load script. \"" + Work()
                       + "zmx_lt_sales_42a.bat\"  >\"" + Work() + "zmx_lt_sales_42a.aud\" 2>\"" + Work()
                       + "zmx_lt_sales_42a.err\"\n");
    EXPECT_FALSE(onRunFinished);
    EXPECT_EQ(std::getenv("ZMX_TGT_PWD"), nullptr);
}

// The files that the generated script and dwloader write beside the script are made new before it runs;
// what stands at one of their names (a link, a FIFO, a folder, another user's file) ends the load before the
// interpreter starts, and stays as it was.
TEST_F(PdwLoadRunner, TheScriptsOwnFilesAreMadeNewAndWhatStandsAtTheirNamesIsLeftAlone)
{
    // These names are passed as the script's own files. After a successful run, each one exists
    // with owner read and write only.
    const std::vector<CString> endings = {".out", ".params.cfg", ".reject.log", ".reject.log.reason"};
    const std::string stem = Work() + "zmx_lt_sales_42a";
    Answer("1\r\nLoad Completed\r\n");
    ASSERT_TRUE(Run(0, 0, endings)) << log;
    for (const CString& ending : endings)
        EXPECT_EQ(std::filesystem::status(stem + ending.str()).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << ending.str();
    // The interpreter log is cleared so the check at the end can show that no later run reached
    // the interpreter.
    std::filesystem::remove(folder / "records" / "interpreter.log");

    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    // For every file name and every kind of planted object, the run must fail before the
    // interpreter starts. It must log the path with the reason, and leave the planted object
    // unchanged.
    for (const CString& ending : endings)
        for (const PlantedThing& thing : EveryThingToPlant(victim))
        {
            SCOPED_TRACE(ending.str() + ", " + thing.what);
            const std::filesystem::path path = stem + ending.str();
            std::filesystem::remove(path);
            thing.plant(path);
            const PlantedWatch watch(path);
            log.clear();
            EXPECT_FALSE(Run(0, 0, endings));
            EXPECT_EQ(log, "2 An attempt to create the output file " + path.string()
                               + " has failed. Error: " + thing.reason + "\n");
            EXPECT_EQ(watch.Changes(), "");
            std::filesystem::remove_all(path);
        }
    EXPECT_EQ(standIns->InterpreterLog(), "") << "the script never ran";
    // A planted link must not lead the runner to overwrite the file it points to.
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(std::getenv("ZMX_TGT_PWD"), nullptr);
}

// Text is split at each {QV_EOL}. A trailing marker adds no empty last line, empty text gives no
// lines, and a lone marker gives one empty line.
TEST(SplitScriptLines, SplitsAtTheEndOfLineMarkers)
{
    const struct
    {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a{QV_EOL}b{QV_EOL}", {"a", "b"}},
        {"a{QV_EOL}{QV_EOL}b", {"a", "", "b"}},
        {"", {}},
        {"one line", {"one line"}},
        {"{QV_EOL}", {""}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> lines;
        // Each returned CString is copied into std::string so whole vectors can be compared at
        // once.
        for (const CString& line : SplitScriptLines(c.text))
            lines.push_back(line.str());
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}
