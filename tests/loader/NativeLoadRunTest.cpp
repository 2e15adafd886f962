// The Oracle and DB2 loads run through the real command runner with the stand-in interpreter and
// utilities: what the utility sees, what stays behind, and how its exit code and output are judged.
#include "StandInUtilities.h"

#include "loader/Db2Load.h"
#include "loader/OracleLoad.h"
#include "loader/SqlServerLoad.h"
#include "loader/TeradataFileTransfer.h"
#include "loader/TeradataLoad.h"
#include "scripts/RunCommandInterpreter.h"
#include "tests/support/PlantedNames.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

using ::testing::HasSubstr;
using ::testing::Not;

namespace
{
class NativeLoadRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("native_load_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "work");
        standIns = std::make_unique<StandInUtilities>(folder / "records");
    }
    void TearDown() override
    {
        standIns.reset();
        std::filesystem::remove_all(folder);
    }

    NativeLoadServices Services()
    {
        return NativeLoadServices{
            [this](const char* command) {
                commands.push_back(command);
                // As the engine's load-command runner judges the real runner's result.
                const CommandResult result = RunCommandInterpreter(command);
                return result.status == 1 || result.status == -1 ? static_cast<int>(result.exitCode) : -3;
            },
            [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; }};
    }

    // Every file that a load writes (its control, batch and login files, and the files that the interpreter
    // and the utility write), each with the kind its failure names and a run of the load that writes it; for
    // a file with a login, what the utility read from it.
    struct LoadFile
    {
        std::string file;
        const char* kind;
        std::function<bool()> run;
        std::function<std::string()> read;
    };
    std::vector<LoadFile> LoadFiles();

    // Plants each thing at each load file's name in turn and runs the load: the run fails naming the file and
    // the reason before any utility starts, and what was planted is left as it was, never opened.
    void ExpectRefusedAndLeftAlone(const std::vector<PlantedThing>& things);

    std::filesystem::path folder;
    std::unique_ptr<StandInUtilities> standIns;
    std::vector<std::string> commands;
    std::string log;
};

OracleLoadInput OracleInput(const std::filesystem::path& work)
{
    OracleLoadInput input;
    input.workDirectory = work.string() + "/";
    input.objectName = "lt_ora";
    input.sequence = 2;
    input.schemaQualifiedName = "DW.LT_ORA";
    input.dataFileName = work.string() + "/zmx_lt_ora_2.dat";
    input.fileDelimiter = "|";
    input.loaderFieldList = "ID CHAR(20)\n";
    input.targetUser = "scott";
    input.targetPassword = "Pa$$ w0rd";
    input.connectIdentifier = "ORCL";
    return input;
}

TEST_F(NativeLoadRun, OracleGetsItsLoginFromAPrivateParameterFileThatIsGoneAfterwards)
{
    StandInUtilities::Answer(0, "1");
    OracleLoad load(OracleInput(folder / "work"), Services());
    const NativeLoadOutcome outcome = load.Run();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_TRUE(outcome.rowsReported);
    EXPECT_EQ(outcome.rowsLoaded, 1);
    EXPECT_EQ(standIns->Record("parameters", "sqlldr"), "userid=scott/\"Pa$$ w0rd\"@ORCL\n");
    EXPECT_EQ(standIns->Record("parameters-mode", "sqlldr"), "600\n");
    EXPECT_FALSE(std::filesystem::exists(load.ParameterFile().str()));
    EXPECT_THAT(standIns->Record("argv", "sqlldr"), Not(HasSubstr("Pa$$")));
    EXPECT_THAT(standIns->InterpreterLog(), Not(HasSubstr("Pa$$")));
    EXPECT_EQ(standIns->Record("env", "sqlldr"), "SQLCMDPASSWORD=<unset>\nTGT_PASS=<unset>\n");
    EXPECT_EQ(standIns->Record("input", "sqlldr"), ReadText(load.ControlFile().str()));
    EXPECT_THAT(log, HasSubstr("3 Data Load completed with success\n"));
}

TEST_F(NativeLoadRun, OracleFailuresFailAndRemoveTheParameterFile)
{
    for (const int exitCode : {1, 2})
    {
        StandInUtilities::Answer(exitCode, "none");
        log.clear();
        OracleLoad load(OracleInput(folder / "work"), Services());
        const NativeLoadOutcome outcome = load.Run();
        EXPECT_FALSE(outcome.succeeded) << exitCode;
        EXPECT_FALSE(outcome.rowsReported);
        EXPECT_FALSE(std::filesystem::exists(load.ParameterFile().str()));
        EXPECT_THAT(log, HasSubstr("9 Unexpected return when issuing the oracle command.load data \n"));
    }
}

Db2LoadInput Db2Input(const std::filesystem::path& work)
{
    Db2LoadInput input;
    input.workDirectory = work.string() + "/";
    input.objectName = "lt_db2";
    input.sequence = 6;
    input.objectSchema = "DW";
    input.dataFileName = input.workDirectory + "zmx_lt_db2_6.dat";
    input.fileDelimiter = "|";
    input.databaseName = "SAMPLE";
    input.targetUser = "db2inst";
    input.targetPassword = "$1 & $$";
    return input;
}

TEST_F(NativeLoadRun, Db2CommandFileIsPrivateAndRemovedAndAFailedLoadIsAFailure)
{
    const Db2LoadInput input = Db2Input(folder / "work");

    StandInUtilities::Answer(0, "42");
    Db2Load load(input, Services());
    NativeLoadOutcome outcome = load.Run();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.rowsLoaded, 42);
    EXPECT_THAT(standIns->Record("input", "db2cmd"), HasSubstr("USING '$1 & $$';\n"));
    EXPECT_EQ(standIns->Record("mode", "db2cmd"), "600\n");
    EXPECT_FALSE(std::filesystem::exists(load.CommandFile().str()));
    EXPECT_THAT(standIns->Record("argv", "db2cmd"), Not(HasSubstr("$1 &")));
    EXPECT_THAT(log, HasSubstr("3 Number of rows loaded       = 42\n"));

    for (const int exitCode : {1, 4})
    {
        StandInUtilities::Answer(exitCode, "0");
        outcome = Db2Load(input, Services()).Run();
        EXPECT_FALSE(outcome.succeeded) << exitCode;
        EXPECT_FALSE(std::filesystem::exists(load.CommandFile().str()));
    }
}

// The processor's own output and errors go to the run's files and from there into its log, never to the
// engine's standard output.
TEST_F(NativeLoadRun, Db2ProcessorOutputGoesToTheRunsFilesAndItsLog)
{
    StandInUtilities::Answer(0, "2");
    StandInUtilities::Say("DB20000I The SQL command completed successfully.");
    Db2Load load(Db2Input(folder / "work"), Services());
    EXPECT_TRUE(load.Run().succeeded);
    EXPECT_THAT(log, HasSubstr("3 Number of rows loaded       = 2\n"
                               "3 DB20000I The SQL command completed successfully. (output)\n"
                               "3 DB20000I The SQL command completed successfully. (error)\n"
                               "3 Data Load completed with success\n"));
    EXPECT_EQ(ReadText(load.OutputFile().str()), "DB20000I The SQL command completed successfully. (output)\n");
    EXPECT_EQ(ReadText(load.ErrorFile().str()), "DB20000I The SQL command completed successfully. (error)\n");
}

// A login that the utility's input cannot hold fails the load before any file is written or anything runs.
TEST_F(NativeLoadRun, ALoginThatTheInputCannotHoldIsRefusedBeforeAnythingIsWritten)
{
    const auto db2 = [&] {
        Db2LoadInput input = Db2Input(folder / "work");
        input.targetPassword = "pw;\n!touch m;";
        return Db2Load(input, Services()).Run();
    };
    const auto oracle = [&] {
        OracleLoadInput input = OracleInput(folder / "work");
        input.targetPassword = "x\" data=/etc/passwd \"y";
        return OracleLoad(input, Services()).Run();
    };
    struct Case
    {
        std::function<NativeLoadOutcome()> run;
        const char* message;
    };
    const Case cases[] = {
        {db2, "2 The password of the target connection of load table lt_db2 holds a line end (character 10), which a "
              "line of the DB2 command file cannot hold; the DB2 command file is not written.\n"},
        {oracle, "2 The password of the target connection of load table lt_ora holds \"\"\", which no quote of the "
                 "login in the SQL*Loader parameter file can hold; the SQL*Loader parameter file is not written.\n"},
    };
    StandInUtilities::Answer(0, "1");
    for (const Case& c : cases)
    {
        log.clear();
        EXPECT_FALSE(c.run().succeeded);
        EXPECT_EQ(log, c.message);
    }
    EXPECT_EQ(standIns->InterpreterLog(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "work"));
}

TEST_F(NativeLoadRun, AMissingRowCountIsSaidNotGuessed)
{
    StandInUtilities::Answer(0, "none");
    const NativeLoadOutcome outcome = OracleLoad(OracleInput(folder / "work"), Services()).Run();
    EXPECT_TRUE(outcome.succeeded);
    // An exit code of 0 without a count is no clean success.
    EXPECT_TRUE(outcome.warning);
    EXPECT_FALSE(outcome.rowsReported);
    EXPECT_THAT(log, HasSubstr("3 The load utility reported no row count.\n"));
}
// A percent sign in a work file's name would be expanded on the interpreter's command line, where nothing
// escapes it ("%SQLCMDPASSWORD%" holds the password while sqlcmd runs), and an exclamation mark in a batch
// line that runs with delayed expansion: every load refuses such a name with the field and the load table
// named, before anything is written or run.
TEST_F(NativeLoadRun, AVariableReferenceInAWorkFileNameIsRefusedBeforeAnythingRuns)
{
    const std::string work = (folder / "work").string() + "/";
    const CString name = "lt%SQLCMDPASSWORD%";
    const auto refusal = [&](const std::string& file) {
        return "2 The work file " + work + file
               + " of load table lt%SQLCMDPASSWORD% cannot be named on the command "
                 "line of the command interpreter: it holds \"%\", which the command interpreter would expand; the "
                 "load is not run.\n";
    };
    struct Case
    {
        const char* load;
        std::function<NativeLoadOutcome()> run;
        std::string message;
    };
    const Case cases[] = {
        {"SQL Server",
         [&] {
             SqlServerLoadInput input;
             input.workDirectory = work.c_str();
             input.objectName = name;
             input.sequence = 7;
             return SqlServerLoad(input, Services()).Run();
         },
         refusal("zmx_lt%SQLCMDPASSWORD%_7.bat")},
        {"Oracle",
         [&] {
             OracleLoadInput input = OracleInput(folder / "work");
             input.objectName = name;
             return OracleLoad(input, Services()).Run();
         },
         refusal("zmx_lt%SQLCMDPASSWORD%_2.bat")},
        {"DB2",
         [&] {
             Db2LoadInput input;
             input.workDirectory = work.c_str();
             input.objectName = name;
             input.sequence = 6;
             return Db2Load(input, Services()).Run();
         },
         refusal("zmx_lt%SQLCMDPASSWORD%_6.ctl")},
        {"Teradata",
         [&] {
             TeradataLoadInput input;
             input.workDirectory = work.c_str();
             input.objectName = name;
             input.sequence = 3;
             input.scripts.minSessions = "1";
             input.scripts.maxSessions = "4";
             return TeradataLoad(input, Services(), [](const char*) { return 0; }).RunLocal();
         },
         refusal("zmx_lt%SQLCMDPASSWORD%_3.bat")},
    };
    // The batch lines run with delayed expansion: "!" is refused there too.
    const auto bang = [&](const std::string& field) {
        return "2 The " + field
               + " of load table lt!SQLCMDPASSWORD! holds \"!\", which the command interpreter "
                 "would expand in the load's batch file; the load batch file is not written.\n";
    };
    const Case delayed[] = {
        {"SQL Server batch",
         [&] {
             SqlServerLoadInput input;
             input.workDirectory = work.c_str();
             input.objectName = "lt!SQLCMDPASSWORD!";
             input.sequence = 7;
             return SqlServerLoad(input, Services()).Run();
         },
         bang("control file")},
        {"Oracle batch",
         [&] {
             OracleLoadInput input = OracleInput(folder / "work");
             input.objectName = "lt!SQLCMDPASSWORD!";
             return OracleLoad(input, Services()).Run();
         },
         bang("work file name")},
    };
    // The control file's lines are sqlcmd's script.
    const auto control = [&](const std::function<void(SqlServerLoadInput&)>& change) {
        SqlServerLoadInput input;
        input.workDirectory = work.c_str();
        input.objectName = "lt_ctl";
        input.sequence = 7;
        input.fileDelimiter = "|";
        change(input);
        return SqlServerLoad(input, Services()).Run();
    };
    const Case controlFile[] = {
        {"qualified name", [&] { return control([](SqlServerLoadInput& i) { i.qualifiedName = "dbo.t\n:!! del x"; }); },
         "2 The qualified name of load table lt_ctl holds a line end (character 10), which a line of the load control "
         "file cannot hold; the load control file is not written.\n"},
        {"data file",
         [&] { return control([](SqlServerLoadInput& i) { i.dataFileName = "/w/zmx_$(SQLCMDPASSWORD)_7.dat"; }); },
         "2 The data file of load table lt_ctl holds \"$(\", which sqlcmd would replace by a variable of its "
         "environment; the load control file is not written.\n"},
    };
    StandInUtilities::Answer(0, "1");
    for (const Case& c : controlFile)
    {
        SCOPED_TRACE(c.load);
        log.clear();
        EXPECT_FALSE(c.run().succeeded);
        EXPECT_EQ(log, c.message);
    }
    for (const Case& c : delayed)
    {
        SCOPED_TRACE(c.load);
        log.clear();
        EXPECT_FALSE(c.run().succeeded);
        EXPECT_EQ(log, c.message);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.load);
        log.clear();
        EXPECT_FALSE(c.run().succeeded);
        EXPECT_EQ(log, c.message);
    }
    EXPECT_EQ(standIns->InterpreterLog(), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "work"));
}
// A work file that cannot be written is reported in one form with the system's reason, as the data file's
// is; here a symbolic link planted at its name, which is refused rather than followed.
TEST_F(NativeLoadRun, AWorkFileThatCannotBeWrittenIsReportedWithTheReason)
{
    const std::string work = (folder / "work").string() + "/";
    const std::string victim = (folder / "victim").string();
    struct Case
    {
        std::string file;
        const char* kind;
        std::function<NativeLoadOutcome()> run;
    };
    const Case cases[] = {
        {"zmx_lt_ora_2.ctl", "load control (ctl)",
         [&] { return OracleLoad(OracleInput(folder / "work"), Services()).Run(); }},
        {"zmx_lt_ora_2.bat", "bat", [&] { return OracleLoad(OracleInput(folder / "work"), Services()).Run(); }},
        {"zmx_lt_ora_2.par", "parameter", [&] { return OracleLoad(OracleInput(folder / "work"), Services()).Run(); }},
        {"zmx_lt_db2_6.ctl", "load control (ctl)",
         [&] {
             Db2LoadInput input;
             input.workDirectory = work.c_str();
             input.objectName = "lt_db2";
             input.sequence = 6;
             return Db2Load(input, Services()).Run();
         }},
        {"zmx_lt_td_3.logon", "logon",
         [&] {
             TeradataLoadInput input;
             input.workDirectory = work.c_str();
             input.objectName = "lt_td";
             input.sequence = 3;
             return TeradataLoad(input, Services(), [](const char*) { return 0; }).RunLocal();
         }},
    };
    StandInUtilities::Answer(0, "1");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        std::filesystem::remove_all(folder / "work");
        std::filesystem::create_directories(folder / "work");
        std::ofstream(victim) << "victim";
        std::filesystem::create_symlink(victim, work + c.file);
        log.clear();
        EXPECT_FALSE(c.run().succeeded);
        EXPECT_THAT(log, HasSubstr(std::string("2 An attempt to create the ") + c.kind + " file " + work + c.file
                                   + " has failed. Error: the name is a symbolic link, which is not followed\n"));
        EXPECT_EQ(ReadText(victim), "victim");
    }
}
// The files that the interpreter (the batch's redirections) and a utility (its log or bad file) write are
// made by the load first: private, and never through a link planted at their names.
TEST_F(NativeLoadRun, TheOutputFilesArePrivateAndNeverALink)
{
    const std::string work = (folder / "work").string() + "/";
    const std::string victim = (folder / "victim").string();
    const auto oracle = [&] { return OracleLoad(OracleInput(folder / "work"), Services()).Run(); };
    const auto db2 = [&] {
        Db2LoadInput input;
        input.workDirectory = work.c_str();
        input.objectName = "lt_db2";
        input.sequence = 6;
        return Db2Load(input, Services()).Run();
    };
    const auto teradata = [&] {
        TeradataLoadInput input;
        input.workDirectory = work.c_str();
        input.objectName = "lt_td";
        input.sequence = 3;
        input.rowsRead = 1;
        return TeradataLoad(
                   input, Services(),
                   [](const char* command) { return static_cast<int>(RunCommandInterpreter(command).exitCode); })
            .RunLocal();
    };
    struct Case
    {
        std::vector<std::string> files;
        std::function<NativeLoadOutcome()> run;
    };
    const Case cases[] = {
        {{"zmx_lt_ora_2.aud", "zmx_lt_ora_2.err", "zmx_lt_ora_2.load.log", "zmx_lt_ora_2.bad"}, oracle},
        {{"zmx_lt_db2_6.loadlog", "zmx_lt_db2_6.aud", "zmx_lt_db2_6.err"}, db2},
        {{"zmx_lt_td_3.aud", "zmx_lt_td_3.err"}, teradata},
    };
    StandInUtilities::Answer(0, "1");
    for (const Case& c : cases)
    {
        for (const std::string& file : c.files)
        {
            SCOPED_TRACE(file);
            std::ofstream(victim) << "victim";
            std::filesystem::remove(work + file);
            std::filesystem::create_symlink(victim, work + file);
            log.clear();
            EXPECT_FALSE(c.run().succeeded);
            EXPECT_THAT(log, HasSubstr("2 An attempt to create the output file " + work + file
                                       + " has failed. Error: the name is a symbolic link, which is not followed\n"));
            EXPECT_EQ(ReadText(victim), "victim");
            std::filesystem::remove(work + file);
        }
        c.run();
        for (const std::string& file : c.files)
            EXPECT_EQ(std::filesystem::status(work + file).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << file;
    }
}

std::vector<NativeLoadRun::LoadFile> NativeLoadRun::LoadFiles()
{
    const std::filesystem::path work = folder / "work";
    const std::string records = (folder / "records").string() + "/";
    const auto oracle = [this, work] { return OracleLoad(OracleInput(work), Services()).Run().succeeded; };
    const auto db2 = [this, work] { return Db2Load(Db2Input(work), Services()).Run().succeeded; };
    const auto teradata = [this, work] {
        TeradataLoadInput input;
        input.workDirectory = (work.string() + "/").c_str();
        input.objectName = "lt_td";
        input.sequence = 3;
        input.rowsRead = 1;
        input.targetPassword = "Td pw";
        return TeradataLoad(
                   input, Services(),
                   [](const char* command) { return static_cast<int>(RunCommandInterpreter(command).exitCode); })
            .RunLocal()
            .succeeded;
    };
    const auto ftp = [this, work] {
        std::ofstream(work / "zmx_lt_td_3.dat") << "1|Ann\n";
        TeradataFileTransfer transfer(
            SQL_NULL_HDBC, "yvdmeta.", ";",
            [this](const char* message, int level) { log += std::to_string(level) + " " + message + "\n"; },
            [](const char* command) { return static_cast<int>(RunCommandInterpreter(command).exitCode); });
        return transfer.SendDataFile((work / "zmx_lt_td_3.ftp").c_str(), "open h\nuser u \"Ftp pw\"\nbye\n",
                                     (work / "zmx_lt_td_3.dat").c_str());
    };
    const auto read = [records](const char* record) {
        return [records, record] { return ReadText(records + record); };
    };
    return {
        {"zmx_lt_ora_2.ctl", "load control (ctl)", oracle, nullptr},
        {"zmx_lt_ora_2.bat", "bat", oracle, nullptr},
        {"zmx_lt_ora_2.aud", "output", oracle, nullptr},
        {"zmx_lt_ora_2.err", "output", oracle, nullptr},
        {"zmx_lt_ora_2.load.log", "output", oracle, nullptr},
        {"zmx_lt_ora_2.bad", "output", oracle, nullptr},
        {"zmx_lt_ora_2.par", "parameter", oracle, read("parameters.sqlldr")},
        {"zmx_lt_db2_6.loadlog", "output", db2, nullptr},
        {"zmx_lt_db2_6.aud", "output", db2, nullptr},
        {"zmx_lt_db2_6.err", "output", db2, nullptr},
        {"zmx_lt_db2_6.ctl", "load control (ctl)", db2, read("input.db2cmd")},
        {"zmx_lt_td_3.ctl", "load control (ctl)", teradata, nullptr},
        {"zmx_lt_td_3.bat", "load batch (bat)", teradata, nullptr},
        {"zmx_lt_td_3.aud", "output", teradata, nullptr},
        {"zmx_lt_td_3.err", "output", teradata, nullptr},
        {"zmx_lt_td_3.logon", "logon", teradata, read("input.fastload")},
        {"zmx_lt_td_3.ftp.out", "output", ftp, nullptr},
        {"zmx_lt_td_3.ftp", "ftp", ftp, read("input.ftp")},
    };
}

void NativeLoadRun::ExpectRefusedAndLeftAlone(const std::vector<PlantedThing>& things)
{
    StandInUtilities::Answer(0, "1");
    for (const LoadFile& load : LoadFiles())
    {
        for (const PlantedThing& thing : things)
        {
            SCOPED_TRACE(load.file + ", " + thing.what);
            const std::filesystem::path path = folder / "work" / load.file;
            thing.plant(path);
            const PlantedWatch watch(path);
            log.clear();
            EXPECT_FALSE(load.run());
            EXPECT_THAT(log, HasSubstr("2 An attempt to create the " + std::string(load.kind) + " file " + path.string()
                                       + " has failed. Error: " + thing.reason + "\n"));
            EXPECT_EQ(watch.Changes(), "");
            EXPECT_EQ(standIns->InterpreterLog(), "") << "no utility ran";
            std::filesystem::remove_all(path);
        }
    }
}

// Every file of a load is created new, never over what stands at its name: a link, a folder or a FIFO there is
// refused and left as it is, and no utility starts; a file of this user that a killed run left is replaced, so
// that another name of it (a hard link) never gets what the load writes, its login least of all.
TEST_F(NativeLoadRun, EveryFileOfALoadIsCreatedNewAndWhatStandsAtItsNameIsLeftAlone)
{
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "victim";
    ExpectRefusedAndLeftAlone(ThingsToPlant(victim));
    EXPECT_EQ(ReadText(victim), "victim");
    EXPECT_FALSE(std::filesystem::exists(victim.string() + ".not-yet-there"));

    StandInUtilities::Answer(0, "1");
    for (const LoadFile& load : LoadFiles())
    {
        SCOPED_TRACE(load.file);
        const std::filesystem::path path = folder / "work" / load.file;
        std::ofstream(path) << "an earlier run's text";
        std::filesystem::permissions(path, std::filesystem::perms::all);
        std::filesystem::create_hard_link(path, folder / "other-name");
        log.clear();
        EXPECT_TRUE(load.run()) << log;
        EXPECT_EQ(ReadText(folder / "other-name"), "an earlier run's text");
        if (load.read)
        {
            EXPECT_NE(load.read(), "");
            EXPECT_THAT(load.read(), Not(HasSubstr("earlier"))) << "the utility read the new file";
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        else
            EXPECT_EQ(std::filesystem::status(path).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::filesystem::remove(folder / "other-name");
    }
}

// As root, so that the planted file can be another user's (nobody, mode 666, as in a shared folder): the load
// fails naming the file, and nothing of it changed, neither its text nor its owner nor its mode.
TEST_F(NativeLoadRun, AnotherUsersFileAtALoadFilesNameIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the planted file to the user nobody";
    ExpectRefusedAndLeftAlone({AnotherUsersFile()});
}
} // namespace
