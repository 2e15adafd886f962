// The Oracle and DB2 loads run through the real command runner with the stand-in interpreter and
// utilities: what the utility sees, what stays behind, and how its exit code and output are judged.
#include "StandInUtilities.h"

#include "loader/Db2Load.h"
#include "loader/OracleLoad.h"
#include "scripts/RunCommandInterpreter.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

TEST_F(NativeLoadRun, Db2CommandFileIsPrivateAndRemovedAndAFailedLoadIsAFailure)
{
    Db2LoadInput input;
    input.workDirectory = (folder / "work").string() + "/";
    input.objectName = "lt_db2";
    input.sequence = 6;
    input.objectSchema = "DW";
    input.dataFileName = input.workDirectory + "zmx_lt_db2_6.dat";
    input.fileDelimiter = "|";
    input.databaseName = "SAMPLE";
    input.targetUser = "db2inst";
    input.targetPassword = "$1 & $$";

    StandInUtilities::Answer(0, "42");
    Db2Load load(input, Services());
    NativeLoadOutcome outcome = load.Run();
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.rowsLoaded, 42);
    EXPECT_THAT(standIns->Record("input", "db2cmd"), HasSubstr("USING $1 & $$;\n"));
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
} // namespace
