// Black-box Load runs of yvd into a SQL Server target: the target's queries answered by a SQLite data
// source with SQL Server's functions, the batch file run by the stand-in interpreter named by ComSpec and
// the client by a stand-in sqlcmd or isql first on PATH.
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"
#include "tests/loader/SourceDatabase.h"
#include "tests/loader/StandInUtilities.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/ProcessesHolding.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
constexpr const char* SqlServerFunctions = YVD_BINARY_DIR "/tests/support/sqlserver_functions.so";
constexpr const char* TargetPassword = "Tgt pw$1&$$";

class LoadRunRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        if (!std::filesystem::exists(SqlServerFunctions))
            GTEST_SKIP() << "no SQLite extension headers (libsqlite3-dev) at build time: no SQL Server stand-in";
        folder = std::filesystem::path(std::getenv("YVD_TEST_DIR")) / UniqueName("load_run");
        std::filesystem::create_directories(folder / "archive");
        table = UniqueName("load_rows");
        RunOnDataSource("yvd_source",
                        {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + " (id integer, name varchar(40))",
                         "INSERT INTO " + table + " VALUES (1, 'Ann')", "INSERT INTO " + table + " VALUES (2, 'Bob')"});
    }
    void TearDown() override
    {
        if (!table.empty())
            RunOnDataSource("yvd_source", {"DROP TABLE IF EXISTS " + table});
        std::filesystem::remove_all(folder);
    }

    // Source 1000 (PostgreSQL), SQL Server target 1004 on the SQLite stand-in, a load table with its
    // actions: copy the data file into the archive, then delete it.
    void Prepare(const TestRepository& repository, const std::string& password, const std::string& options)
    {
        const std::string target = repository.DataSource() + "_ss";
        std::ofstream(std::getenv("ODBCINI"), std::ios::app)
            << "[" << target << "]\nDriver=SQLite3\nDatabase=" << (folder / "target.sqlite").string()
            << "\nLoadExt=" << SqlServerFunctions << "\n";
        const std::string work = folder.string() + "/";
        repository.Execute(
            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid, "
            "dc_extract_pwd, dc_work_dir, dc_database_id, dc_attributes, dc_db_type_ind) VALUES "
            "(1000, 'PgSource', 'O', 'ODBC', 'yvd_source', 'postgres', NULL, '"
            + work + "', NULL, 'OdbcDsnArch~=2;64;', 1), (1004, 'SqlsTarget', 'O', 'ODBC', '" + target + "', 'loader', "
            + (password.empty() ? "NULL" : "'" + password + "'") + ", '" + work
            + "', NULL, 'OdbcDsnArch~=2;64;', 2);"
              "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (1004, 1004, 'sqls');"
              "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
              "(1000, 'lt_sqls', 8, 1004);"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_source_table, "
              "lt_from_table, lt_source_columns, lt_where_clause, lt_connect_key, lt_script_key, lt_procedure_key, "
              "lt_transform_ind, lt_load_options, lt_file_header_line) VALUES (1000, 'lt_sqls', 'sn1000', 'N', '"
            + table + "', '" + table + "', 'id,name', 'ORDER BY id', 1000, 0, 0, 'N', '" + options
            + "', 'Y');"
              "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, "
              "lc_src_column, lc_transform_type, lc_transform_code, lc_order) VALUES "
              "(1000, 1, 'id', 'integer', '"
            + table + "', 'id', NULL, NULL, 1), (1000, 2, 'name', 'varchar(40)', '" + table
            + "', 'name', NULL, NULL, 2);"
              "INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program, la_param1, la_param2) VALUES "
              "(1000, 2, 'A', 'delete data file', NULL, NULL),"
              "(1000, 1, 'A', 'copy data file', '"
            + (folder / "archive").string() + "', 'copy of $SEQUENCE$.dat'),"
            + "(1000, 3, 'B', 'delete all files', NULL, NULL);");
    }

    // Oracle (1005), DB2 (1006) and Netezza (1007) targets on the PostgreSQL test database, one load table
    // each (keys 1005 to 1007, named by kind), all reading the test's table through source 1000.
    void PrepareOtherTargets(const TestRepository& repository)
    {
        const std::string work = folder.string() + "/";
        std::string sql = "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, "
                          "dc_extract_userid, dc_extract_pwd, dc_work_dir, dc_database_id, dc_attributes, "
                          "dc_db_type_ind) VALUES (1000, 'PgSource', 'O', 'ODBC', 'yvd_source', 'postgres', NULL, '"
                          + work + "', NULL, 'OdbcDsnArch~=2;64;', 1)";
        const struct
        {
            int key;
            const char* name;
            int kind;
        } targets[] = {{1005, "ora", 5}, {1006, "db2", 3}, {1007, "nz", 6}};
        for (const auto& t : targets)
        {
            const std::string k = std::to_string(t.key);
            sql += ", (" + k + ", 'T" + t.name + "', 'O', 'ODBC', 'yvd_pg', 'postgres', '" + TargetPassword + "', '"
                   + work + "', 'TGTDB', 'OdbcDsnArch~=2;64;', " + std::to_string(t.kind) + ")";
        }
        sql += ";";
        for (const auto& t : targets)
        {
            const std::string k = std::to_string(t.key);
            const std::string name = std::string("lt_") + t.name;
            sql += "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (" + k + ", " + k + ", '"
                   + t.name + "');"
                   + "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES (" + k + ", '"
                   + name + "', 8, " + k + ");"
                   + "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_source_table, "
                     "lt_from_table, lt_source_columns, lt_where_clause, lt_connect_key, lt_script_key, "
                     "lt_procedure_key, lt_transform_ind, lt_load_options) VALUES ("
                   + k + ", '" + name + "', 'sn" + k + "', 'N', '" + table + "', '" + table
                   + "', 'id,name', 'ORDER BY id', 1000, 0, 0, 'N', '');"
                   + "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, "
                     "lc_src_column, lc_transform_type, lc_transform_code, lc_order) VALUES ("
                   + k + ", 1, 'id', 'integer', '" + table + "', 'id', NULL, NULL, 1), (" + k
                   + ", 2, 'name', 'varchar(40)', '" + table + "', 'name', NULL, NULL, 2);"
                   + "INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program) VALUES (" + k
                   + ", 1, 'A', 'delete data file');";
        }
        repository.Execute(sql);
    }

    YvdOutput Load(const TestRepository& repository, int utilityExit, const std::string& version)
    {
        StandInUtilities::Answer(utilityExit, "2");
        ::setenv("YVD_STANDIN_VERSION", version.c_str(), 1);
        ::setenv("YVD_STANDIN_SERVER", "sqlhost\\inst1", 1);
        ::setenv("YVD_STANDIN_DATABASE", "dw", 1);
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_sqls", "Load", 7), folder);
        for (const char* name : {"YVD_STANDIN_VERSION", "YVD_STANDIN_SERVER", "YVD_STANDIN_DATABASE"})
            ::unsetenv(name);
        return run;
    }

    std::string File(const std::string& name) { return ReadText(folder / name); }

    std::filesystem::path folder;
    std::string table;
};
} // namespace

TEST_F(LoadRunRepositoryTest, SqlServerLoadRunsTheClientWithoutThePasswordAndThenTheActions)
{
    TestRepository repository("run_sqls_load");
    Prepare(repository, TargetPassword, "UTF8;LD_MAXERRORS=5;INSERT_HINT=0007;TABLOCK;");
    StandInUtilities standIns(folder / "records");

    const YvdOutput run = Load(repository, 0, "15.0.2000.5");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("1\r\nLoad completed successfully. 2 rows loaded\r\n")) << run.out;
    EXPECT_THAT(run.out, HasSubstr("Load completed. 2 rows read, 2 rows loaded\r\n"));
    EXPECT_THAT(run.out, HasSubstr("   2 Rows successfully loaded.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("Data Load completed with success\r\n"));

    const std::string dataFile = folder.string() + "/zmx_lt_sqls_7.dat";
    // An ODBC extract writes no header row, so none is skipped (no FIRSTROW) although the load has one.
    EXPECT_EQ(File("zmx_lt_sqls_7.ctl"), "--  \r\n  BULK INSERT  \r\n    dbo.lt_sqls \r\n  FROM  \r\n    \"" + dataFile
                                             + "\" \r\n  WITH \r\n  ( \r\nTABLOCK \r\n, DATAFILETYPE='char' \r\n,"
                                               " CODEPAGE='65001' \r\n, FIELDTERMINATOR = '|' \r\n, ROWTERMINATOR = "
                                               "'\\r' \r\n, MAXERRORS=5 \r\n  ) \r\nselect "
                                               "convert(varchar,@@rowcount) + ' Rows successfully loaded.' \r\nexit("
                                               "SELECT @@ERROR) \r\n");
    EXPECT_EQ(File("zmx_lt_sqls_7.bat"), "@echo off \nsetlocal enabledelayedexpansion\nsqlcmd -S sqlhost\\inst1 "
                                         "-Uloader -d dw -i \""
                                             + folder.string() + "/zmx_lt_sqls_7.ctl\" -o \"" + folder.string()
                                             + "/zmx_lt_sqls_7.load.log\"");
    EXPECT_EQ(standIns.Record("env", "sqlcmd"),
              std::string("SQLCMDPASSWORD=") + TargetPassword + "\nTGT_PASS=<unset>\n");
    for (const char* who : {"sqlcmd", "interpreter"})
        EXPECT_THAT(standIns.Record("argv", who), Not(HasSubstr("Tgt pw"))) << who;
    EXPECT_THAT(run.out, Not(HasSubstr("Tgt pw")));

    // The actions in their order: the copy before the deletion; the "B" action does not run.
    EXPECT_EQ(ReadText(folder / "archive" / "copy of 7.dat"), "\xEF\xBB\xBF"
                                                              "1|Ann\r\n2|Bob\r\n");
    EXPECT_FALSE(std::filesystem::exists(dataFile));
    EXPECT_TRUE(std::filesystem::exists(folder / "zmx_lt_sqls_7.ctl"));
}

// Every file of the load is created new by yvd: the control and batch files, and the files that the
// interpreter (the batch's redirections) and the client (its log) write, private. What stands at one of their
// names (a link, a FIFO, a folder, another user's file) ends the run naming the file before the interpreter
// starts, and stays as it was.
TEST_F(LoadRunRepositoryTest, TheFilesOfTheInterpreterAndTheClientArePrivateAndNeverALink)
{
    TestRepository repository("run_sqls_files");
    Prepare(repository, TargetPassword, "");
    StandInUtilities standIns(folder / "records");
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    const std::pair<const char*, const char*> files[] = {{".ctl", "load control (ctl)"},
                                                         {".bat", "bat"},
                                                         {".aud", "output"},
                                                         {".err", "output"},
                                                         {".load.log", "output"}};
    for (const auto& [extension, kind] : files)
        for (const PlantedThing& thing : EveryThingToPlant(victim))
        {
            SCOPED_TRACE(std::string(extension) + ", " + thing.what);
            const std::filesystem::path planted = folder / ("zmx_lt_sqls_7" + std::string(extension));
            thing.plant(planted);
            const PlantedWatch watch(planted);
            const YvdOutput run = Load(repository, 0, "15.0.2000.5");
            EXPECT_THAT(run.out, StartsWith("-2\r\nAn attempt to create the " + std::string(kind) + " file "
                                            + planted.string() + " has failed. Error: " + thing.reason + "\r\n"));
            EXPECT_EQ(watch.Changes(), "");
            std::filesystem::remove_all(planted);
        }
    EXPECT_EQ(standIns.InterpreterLog(), "") << "no utility ran";
    EXPECT_EQ(ReadText(victim), "keep me");
    const YvdOutput run = Load(repository, 0, "15.0.2000.5");
    EXPECT_THAT(run.out, StartsWith("1\r\n")) << run.out;
    for (const char* extension : {".aud", ".err", ".load.log"})
        EXPECT_EQ(std::filesystem::status(folder / ("zmx_lt_sqls_7" + std::string(extension))).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << extension;
}

// The work folder is named through a link in a folder that all may write (no sticky bit): another user can
// point it elsewhere once the run's files are made, and the interpreter then runs that user's batch as the
// run's user, its redirections writing the run's files into that user's folder. Here the stand-in for that
// user re-points the link as the interpreter starts: the run ends before anything is made, naming the link.
TEST_F(LoadRunRepositoryTest, AWorkFolderLinkThatAnotherUserCanRepointEndsTheRun)
{
    TestRepository repository("run_sqls_link");
    Prepare(repository, TargetPassword, "");
    const std::filesystem::path pub = folder / "pub";
    const std::filesystem::path own = folder / "own";
    const std::filesystem::path theirs = folder / "theirs";
    for (const auto& made : {pub, own, theirs})
        std::filesystem::create_directory(made);
    std::filesystem::permissions(pub, std::filesystem::perms::all);
    std::filesystem::permissions(own, std::filesystem::perms::owner_all);
    const std::filesystem::path link = pub / "wd";
    std::filesystem::create_directory_symlink(own, link);
    repository.Execute("UPDATE qv_dbc_connect SET dc_work_dir = '" + link.string() + "/'");
    const std::filesystem::path marker = folder / "their-batch-ran";
    std::ofstream(theirs / "zmx_lt_sqls_7.bat") << "touch '" << marker.string() << "'\n";
    const std::filesystem::path interpreter = folder / "interpreter";
    std::ofstream(interpreter) << "#!/bin/sh\nln -sfn '" << theirs.string() << "' '" << link.string() << "'\nexec '"
                               << StandInFolder << "/interpreter' \"$@\"\n";
    std::filesystem::permissions(interpreter, std::filesystem::perms::owner_all);
    StandInUtilities standIns(folder / "records");
    ::setenv("ComSpec", interpreter.c_str(), 1);

    const YvdOutput run = Load(repository, 0, "15.0.2000.5");
    EXPECT_THAT(run.out,
                StartsWith("-2\r\nAn attempt to create the lock file " + link.string()
                           + "/.zmx_lt_sqls_7.lock has failed. Error: the folder " + link.string()
                           + " is not safe for the run's files: " + pub.string() + ", which holds the symbolic link "
                           + link.string() + ", can be written by its group or by others and has no sticky bit\r\n"))
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the other user's batch ran";
    EXPECT_EQ(standIns.InterpreterLog(), "");
    EXPECT_TRUE(std::filesystem::is_empty(own));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(theirs))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::ElementsAre("zmx_lt_sqls_7.bat"));
}

// A load action's copy is a new file too: what stands at its name fails the action (the run ends with a
// warning, naming the file) and stays as it was.
TEST_F(LoadRunRepositoryTest, ALoadActionsCopyNeverWritesIntoWhatStandsAtItsName)
{
    TestRepository repository("run_sqls_copy");
    Prepare(repository, TargetPassword, "");
    StandInUtilities standIns(folder / "records");
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    const std::filesystem::path copy = folder / "archive" / "copy of 7.dat";
    for (const PlantedThing& thing : EveryThingToPlant(victim))
    {
        // A folder at the name takes the copy in, as the command interpreter's copy does.
        if (std::string(thing.what) == "folder")
            continue;
        SCOPED_TRACE(thing.what);
        thing.plant(copy);
        const PlantedWatch watch(copy);
        const YvdOutput run = Load(repository, 0, "15.0.2000.5");
        EXPECT_THAT(run.out, StartsWith("-1\r\n")) << run.out;
        EXPECT_THAT(run.out, HasSubstr("An attempt to copy the file " + folder.string()
                                       + "/zmx_lt_sqls_7.dat has failed. Error: " + copy.string() + ": " + thing.reason
                                       + "\r\n"));
        EXPECT_EQ(watch.Changes(), "");
        std::filesystem::remove_all(copy);
    }
    EXPECT_EQ(ReadText(victim), "keep me");
}

// An action's file name is a name in its folder; what the log shows of names holds no line end of theirs.
TEST_F(LoadRunRepositoryTest, LoadActionsStayInTheirFolderAndTheirNamesForgeNoLogLine)
{
    TestRepository repository("run_sqls_actions");
    Prepare(repository, TargetPassword, "");
    const std::string archive = (folder / "archive").string();
    repository.Execute("DELETE FROM qv_load_act;"
                       "INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program, la_param1, "
                       "la_param2) VALUES "
                       "(1000, 1, 'A', 'copy data file', '"
                       + archive + "', '../escaped_$SEQUENCE$.dat'), (1000, 2, 'A', 'copy data file', '" + archive
                       + "', '*'), (1000, 3, 'A', 'copy data file', '" + archive
                       + "', 'x' || chr(10) || 'File Action: forged completed'), (1000, 4, 'A', 'copy data file', '"
                       + archive
                       + "/gone' || chr(10) || 'File Action: forged too completed', NULL),"
                         "(1000, 5, 'A', 'move data file', '"
                       + archive + "', 'kept_$SEQUENCE$.dat');");
    StandInUtilities standIns(folder / "records");

    const YvdOutput run = Load(repository, 0, "15.0.2000.5");
    // The refused and failed actions make the run a warning; the last one still runs.
    EXPECT_THAT(run.out, StartsWith("-1\r\n")) << run.out;
    EXPECT_THAT(run.out,
                HasSubstr("The load action copy data file is refused: its file name \"../escaped_$SEQUENCE$.dat\" "
                          "is not a plain file name.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("its file name \"*\" is not a plain file name.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("its file name \"x\\nFile Action: forged completed\" is not a plain file name."));
    EXPECT_THAT(run.out, HasSubstr("its folder \"" + archive
                                   + "/gone\\nFile Action: forged too completed\" holds a wildcard or control "
                                     "character.\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("\nFile Action: forged")));
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped_7.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "archive" / "*"));
    std::vector<std::string> archived;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "archive"))
        archived.push_back(entry.path().filename().string());
    EXPECT_THAT(archived, ::testing::ElementsAre("kept_7.dat"));
}

TEST_F(LoadRunRepositoryTest, SqlServerUtilityFailuresEndTheRunWithoutActions)
{
    TestRepository repository("run_sqls_fail");
    Prepare(repository, "", "");
    StandInUtilities standIns(folder / "records");
    // Every failed load ends through the failure step: -2, also for a utility's code above 1.
    for (const int exitCode : {1, 2})
    {
        const YvdOutput run = Load(repository, exitCode, "8.00.194");
        EXPECT_THAT(run.out, StartsWith("-2\r\nUnexpected return when executing the load step.")) << run.out;
        EXPECT_THAT(run.out, HasSubstr("The command exited with return value " + std::to_string(exitCode)));
        EXPECT_THAT(run.out, Not(HasSubstr("Load completed.")));
        EXPECT_TRUE(std::filesystem::exists(folder / "zmx_lt_sqls_7.dat"));
        EXPECT_FALSE(std::filesystem::exists(folder / "archive" / "copy of 7.dat"));
    }
    // A version 8 server is loaded with isql; no password means a trusted login.
    EXPECT_THAT(File("zmx_lt_sqls_7.bat"), HasSubstr("\nisql -S sqlhost\\inst1 -E -d dw -n -i \""));
    EXPECT_EQ(standIns.Record("env", "isql"), "SQLCMDPASSWORD=\nTGT_PASS=<unset>\n");
}

// The count is the utility's own, in full; a count that is none, or no count at all, makes the load a warning.
TEST_F(LoadRunRepositoryTest, RowCountsAreTakenAsTheUtilityWroteThemOrTheLoadIsAWarning)
{
    StandInUtilities standIns(folder / "records");
    ::setenv("YVD_STANDIN_VERSION", "15.0.2000.5", 1);
    ::setenv("YVD_STANDIN_SERVER", "sqlhost", 1);
    ::setenv("YVD_STANDIN_DATABASE", "dw", 1);
    struct Case
    {
        const char* object;
        const char* rows;
        std::string start;
    };
    const std::string noCount = "-1\r\nThe load utility reported no row count.\r\n";
    const auto refused = [](const std::string& count) {
        return "-1\r\nThe load utility reported the row count \"" + count + "\", which is not a number of rows.\r\n";
    };
    const auto loaded = [](const std::string& count) {
        return "1\r\nLoad completed successfully. " + count + " rows loaded\r\n";
    };
    const auto check = [&](const TestRepository& repository, const std::vector<Case>& cases) {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.object) + " " + c.rows);
            StandInUtilities::Answer(0, c.rows);
            const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "Load", 7), folder);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_THAT(run.out, StartsWith(c.start)) << run.out;
            if (c.start[0] == '1')
                EXPECT_THAT(run.out,
                            HasSubstr(std::string("Load completed. 2 rows read, ") + c.rows + " rows loaded\r\n"));
            else
                EXPECT_THAT(run.out, Not(HasSubstr("completed successfully")));
        }
    };
    {
        TestRepository repository("run_sqls_counts");
        Prepare(repository, TargetPassword, "");
        check(repository, {{"lt_sqls", "2147483648", loaded("2147483648")},
                           {"lt_sqls", "4294967301", loaded("4294967301")},
                           {"lt_sqls", "-7", refused("-7")},
                           {"lt_sqls", "12abc", refused("12abc")},
                           {"lt_sqls", "99999999999999999999", refused("99999999999999999999")},
                           {"lt_sqls", "none", noCount}});
    }
    {
        TestRepository repository("run_other_counts");
        PrepareOtherTargets(repository);
        check(repository, {{"lt_ora", "4294967301", loaded("4294967301")},
                           {"lt_ora", "none", noCount},
                           {"lt_db2", "2147483648", loaded("2147483648")},
                           {"lt_db2", "-7", refused("-7")}});
    }
    for (const char* name : {"YVD_STANDIN_VERSION", "YVD_STANDIN_SERVER", "YVD_STANDIN_DATABASE"})
        ::unsetenv(name);
}

TEST_F(LoadRunRepositoryTest, OracleDb2AndNetezzaLoadsEndToEnd)
{
    TestRepository repository("run_other_loads");
    PrepareOtherTargets(repository);
    StandInUtilities standIns(folder / "records");
    StandInUtilities::Answer(0, "2");
    // The utilities talk on their standard output and error: the status line still comes first, and their
    // text is in the run's log.
    StandInUtilities::Say("Utility talk");

    for (const char* object : {"lt_ora", "lt_db2"})
    {
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), object, "Load", 4), folder);
        EXPECT_THAT(run.out, StartsWith("1\r\nLoad completed successfully. 2 rows loaded\r\n")) << run.out;
        EXPECT_THAT(run.out, HasSubstr("Load completed. 2 rows read, 2 rows loaded\r\n"));
        // The load action ran after the load.
        EXPECT_FALSE(std::filesystem::exists(folder / ("zmx_" + std::string(object) + "_4.dat"))) << object;
        EXPECT_THAT(run.out, Not(HasSubstr("Tgt pw")));
    }
    EXPECT_EQ(standIns.Record("parameters", "sqlldr"),
              std::string("userid=postgres/\"") + TargetPassword + "\"@TGTDB\n");
    // DB2 connects to the database name that its driver reports.
    EXPECT_THAT(standIns.Record("input", "db2cmd"),
                StartsWith(std::string("CONNECT TO yvd_pg USER postgres USING '") + TargetPassword + "';\n"));
    for (const char* who : {"sqlldr", "db2cmd", "interpreter"})
        EXPECT_THAT(standIns.Record("argv", who), Not(HasSubstr("Tgt pw"))) << who;
    // No file with the password is left.
    EXPECT_FALSE(std::filesystem::exists(folder / "zmx_lt_ora_4.par"));
    EXPECT_FALSE(std::filesystem::exists(folder / "zmx_lt_db2_4.ctl"));

    const YvdOutput db2 = RunYvd(RunArguments(repository.DataSource(), "lt_db2", "Load", 4), folder);
    EXPECT_THAT(db2.out, HasSubstr("\r\nUtility talk (output)\r\nUtility talk (error)\r\n"));

    // PostgreSQL does not know external tables: the insert fails, naming the statement and the diagnostic.
    const YvdOutput netezza = RunYvd(RunArguments(repository.DataSource(), "lt_nz", "Load", 4), folder);
    EXPECT_THAT(netezza.out, StartsWith("-2\r\nTarget Insert error. 42601.")) << netezza.out;
    EXPECT_THAT(netezza.out, HasSubstr("SELECT * FROM EXTERNAL '" + folder.string() + "/zmx_lt_nz_4.dat' \nUSING ("));
    EXPECT_TRUE(std::filesystem::exists(folder / "zmx_lt_nz_4.dat"));
}

// A target login that the utility's input cannot hold ends the run with -2 before the utility is run.
TEST_F(LoadRunRepositoryTest, ALoginThatTheUtilitysInputCannotHoldEndsTheRun)
{
    TestRepository repository("run_login_refused");
    PrepareOtherTargets(repository);
    repository.Execute("UPDATE qv_dbc_connect SET dc_extract_pwd = 'pw;' || chr(10) || '!touch m;' WHERE dc_obj_key "
                       "= 1006;"
                       "UPDATE qv_dbc_connect SET dc_extract_pwd = 'x\" data=/etc/passwd \"y' WHERE dc_obj_key = 1005");
    StandInUtilities standIns(folder / "records");
    StandInUtilities::Answer(0, "2");
    const struct
    {
        const char* object;
        const char* message;
    } cases[] = {
        {"lt_db2", "The password of the target connection of load table lt_db2 holds a line end (character 10), which "
                   "a line of the DB2 command file cannot hold; the DB2 command file is not written.\r\n"},
        {"lt_ora",
         "The password of the target connection of load table lt_ora holds \"\"\", which no quote of the "
         "login in the SQL*Loader parameter file can hold; the SQL*Loader parameter file is not written.\r\n"},
    };
    for (const auto& c : cases)
    {
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "Load", 4), folder);
        EXPECT_THAT(run.out, StartsWith(std::string("-2\r\n") + c.message)) << run.out;
        EXPECT_THAT(run.out, Not(HasSubstr("touch"))) << c.object;
        EXPECT_THAT(run.out, Not(HasSubstr("passwd"))) << c.object;
    }
    EXPECT_EQ(standIns.InterpreterLog(), "");
}

namespace
{
// A Teradata target (1008) on the repository's own database, which answers the AMP count, and its load
// table lt_td reading the test's table through source 1000.
void PrepareTeradataTarget(const TestRepository& repository, const std::filesystem::path& folder,
                           const std::string& table)
{
    const std::string work = folder.string() + "/";
    repository.Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid, "
        "dc_extract_pwd, dc_work_dir, dc_database_id, dc_attributes, dc_db_type_ind) VALUES "
        "(1000, 'PgSource', 'O', 'ODBC', 'yvd_source', 'postgres', NULL, '"
        + work + "', NULL, 'OdbcDsnArch~=2;64;', 1), (1008, 'TdTarget', 'O', 'ODBC', '" + repository.DataSource()
        + "', 'postgres', '" + TargetPassword + "', '" + work
        + "', 'tdprod', 'OdbcDsnArch~=2;64;', 4);"
          "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (1008, 1008, 'td');"
          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES (1008, 'lt_td', 8, "
          "1008);"
          "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_source_table, "
          "lt_from_table, lt_source_columns, lt_where_clause, lt_connect_key, lt_script_key, lt_procedure_key, "
          "lt_transform_ind, lt_load_options) VALUES (1008, 'lt_td', 'sn1008', 'N', '"
        + table + "', '" + table
        + "', 'id,name', 'ORDER BY id', 1000, 0, 0, 'N', '');"
          "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, "
          "lc_src_column, lc_transform_type, lc_transform_code, lc_order) VALUES (1008, 1, 'id', 'integer', '"
        + table + "', 'id', NULL, NULL, 1), (1008, 2, 'name', 'varchar(40)', '" + table + "', 'name', NULL, NULL, 2);");
}
} // namespace

TEST_F(LoadRunRepositoryTest, TeradataLoadRunsFastLoadWithTheLogonOnItsInputAndJudgesItsExitCode)
{
    TestRepository repository("run_td_load");
    PrepareTeradataTarget(repository, folder, table);
    const std::string work = folder.string() + "/";
    StandInUtilities standIns(folder / "records");

    StandInUtilities::Answer(0, "2");
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_td", "Load", 4), folder);
    EXPECT_THAT(run.out, StartsWith("1\r\nLoad completed successfully. 2 rows loaded\r\n")) << run.out;
    for (const char* line :
         {"Loader routine is not set on the table. Defaulting to: FastLoad\r\n",
          "Minimum Sessions is not set on the table. Defaulting to 1 session.\r\n",
          "Maximum Sessions is not set on the table. Defaulting to 4 sessions.\r\n", "Fastload: 2 rows loaded.\r\n",
          "Load Completed Normally.\r\n", "Load completed. 2 rows read, 2 rows loaded\r\n"})
        EXPECT_THAT(run.out, HasSubstr(line));
    EXPECT_THAT(standIns.Record("input", "fastload"),
                StartsWith(std::string("LOGON tdprod/\"postgres\",\"") + TargetPassword + "\";\r\nDROP TABLE "));
    EXPECT_THAT(File("zmx_lt_td_4.bat"), HasSubstr(") | fastload -N 1 -M 4\r\n"));
    EXPECT_THAT(File("zmx_lt_td_4.ctl"), HasSubstr("file=" + work + "zmx_lt_td_4.dat;\r\n"));
    for (const char* who : {"fastload", "interpreter"})
        EXPECT_THAT(standIns.Record("argv", who), Not(HasSubstr("Tgt pw"))) << who;
    EXPECT_THAT(run.out, Not(HasSubstr("Tgt pw")));
    EXPECT_FALSE(std::filesystem::exists(folder / "zmx_lt_td_4.logon"));
    EXPECT_EQ(repository.Query("SELECT dss_parameter_name, dss_parameter_value, dss_parameter_comments FROM "
                               "dss_parameter WHERE dss_parameter_name LIKE 'sn1008_1_' ORDER BY 1"),
              "sn1008_10|" + work + "zmx_lt_td_4.dat|Native Load\nsn1008_11|4|Native Load");
}

TEST_F(LoadRunRepositoryTest, TeradataUtilityFailuresAreJudgedByTheirCodeAndEndTheRunAsFailures)
{
    TestRepository repository("run_td_fail");
    PrepareTeradataTarget(repository, folder, table);
    const std::string work = folder.string() + "/";
    StandInUtilities standIns(folder / "records");
    const std::string command =
        "\"" + work + "zmx_lt_td_4.bat\" >\"" + work + "zmx_lt_td_4.aud\" 2>\"" + work + "zmx_lt_td_4.err\"\r\n";
    struct Case
    {
        int exitCode;
        const char* message;
        const char* runnerLine;
    };
    // The utility's own code reaches the judging; the command runner's lines come first, as for every load.
    for (const Case c : {Case{1, "No result returned from fastload.", "WARNING--> Load command executed with issues"},
                         Case{8, "Load Failed. A user error occurred in fastload.",
                              "ERROR--> Unable to create process to execute load command"},
                         Case{12, "Load Failed. A fatal error occurred in fastload.",
                              "ERROR--> Unable to create process to execute load command"},
                         Case{16, "Load Failed. No message destination available from fastload.",
                              "ERROR--> Unable to create process to execute load command"}})
    {
        StandInUtilities::Answer(c.exitCode, "2");
        const YvdOutput failed = RunYvd(RunArguments(repository.DataSource(), "lt_td", "Load", 4), folder);
        EXPECT_THAT(failed.out, StartsWith("-2\r\n" + std::string(c.message) + "\r\n")) << failed.out;
        EXPECT_THAT(failed.out, HasSubstr("The command exited with return value " + std::to_string(c.exitCode) + "\r\n"
                                          + command + c.runnerLine + "\r\n"))
            << failed.out;
        EXPECT_THAT(failed.out, Not(HasSubstr("Load completed.")));
    }
}

// A count beyond 32 bits is not cut down to one that matches the rows read.
TEST_F(LoadRunRepositoryTest, ATeradataCountIsComparedInFull)
{
    TestRepository repository("run_td_count");
    PrepareTeradataTarget(repository, folder, table);
    StandInUtilities standIns(folder / "records");
    StandInUtilities::Answer(0, "4294967298");
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_td", "Load", 4), folder);
    EXPECT_THAT(run.out, StartsWith("-2\r\nLoad Failed. Not all rows loaded.\r\n")) << run.out;
    EXPECT_THAT(run.out, HasSubstr("Fastload: 4294967298 rows loaded.\r\n"));
}

TEST_F(LoadRunRepositoryTest, TeradataLoadOnAUnixHostSendsTheFileByFtpAndGivesUpAtItsDeadline)
{
    TestRepository repository("run_td_unix");
    PrepareTeradataTarget(repository, folder, table);
    repository.Execute("INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_host_id, "
                       "dc_extract_userid, dc_extract_pwd, dc_work_dir, dc_db_type_ind) VALUES (1009, 'UnixHost', "
                       "'U', 'FTP', 'unixhost', 'ftpuser', 'Ftp pw&1', '/home/dw/', 1);"
                       "INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program, la_param1, "
                       "la_param2, la_connect_key) VALUES (1008, 1, 'B', 'unixload', 'cd $UNIXDIR$', 'put $FILE$', "
                       "1009)");
    StandInUtilities standIns(folder / "records");
    const std::filesystem::path dataFile = folder / "zmx_lt_td_5.dat";
    const std::filesystem::path ftpScript = folder / "zmx_lt_td_5.ftp";

    // The host refuses the login: the data file stays and nothing is queued.
    ::setenv("STANDIN_FTP_REPLY", "530 Login incorrect.", 1);
    const YvdOutput refused = RunYvd(RunArguments(repository.DataSource(), "lt_td", "Load", 5), folder);
    ::unsetenv("STANDIN_FTP_REPLY");
    EXPECT_THAT(refused.out, StartsWith("-2\r\n")) << refused.out;
    EXPECT_THAT(refused.out, HasSubstr("Pushing load to UNIX\r\nFTP of data file has failed.\r\nUNIX Load Failed\r\n"));
    EXPECT_EQ(standIns.Record("input", "ftp"),
              "open unixhost\nuser ftpuser \"Ftp pw&1\"\ncd /home/dw/\nput zmx_lt_td_5.dat\nbye\n");
    EXPECT_EQ(standIns.Record("mode", "ftp"), "600\n");
    EXPECT_FALSE(std::filesystem::exists(ftpScript));
    EXPECT_TRUE(std::filesystem::exists(dataFile));
    EXPECT_EQ(repository.Query("SELECT COUNT(*) FROM qv_wrk_task_scr_queue"), "0");

    // The file arrives, the scheduler never answers: the run stops waiting at its deadline and takes its
    // rows away again.
    ::setenv("YVD_UNIX_LOAD_TIMEOUT", "1", 1);
    const YvdOutput waited = RunYvd(RunArguments(repository.DataSource(), "lt_td", "Load", 5), folder);
    ::unsetenv("YVD_UNIX_LOAD_TIMEOUT");
    EXPECT_THAT(waited.out, StartsWith("-2\r\n")) << waited.out;
    EXPECT_THAT(waited.out, HasSubstr("Waiting up to 1 seconds for the UNIX File Load.\r\n"
                                      "UNIX File Load has not finished within 1 seconds.\r\n"));
    EXPECT_FALSE(std::filesystem::exists(dataFile));
    for (const char* table : {"hdr", "line", "queue"})
        EXPECT_EQ(repository.Query(std::string("SELECT COUNT(*) FROM qv_wrk_task_scr_") + table), "0") << table;
    for (const YvdOutput* run : {&refused, &waited})
        EXPECT_THAT(run->out, Not(HasSubstr("Ftp pw")));
    EXPECT_THAT(standIns.Record("argv", "ftp"), Not(HasSubstr("Ftp pw")));
    EXPECT_THAT(standIns.InterpreterLog(), Not(HasSubstr("Ftp pw")));
}

// A hand-off to the Unix host that fails or is refused ends the run with its reason as the message, not with
// the lines that close the hand-off, also at the lowest event level.
TEST_F(LoadRunRepositoryTest, AFailedHandOffToAUnixHostGivesItsReasonAsTheMessage)
{
    TestRepository repository("run_td_unix_reason");
    PrepareTeradataTarget(repository, folder, table);
    repository.Execute("INSERT INTO qv_load_act (la_obj_key, la_act_number, la_type, la_program, la_param1, "
                       "la_param2, la_connect_key) VALUES (1008, 1, 'B', 'unixload', 'cd $UNIXDIR$', 'put $FILE$', "
                       "1009)");
    StandInUtilities standIns(folder / "records");
    ::setenv("STANDIN_FTP_REPLY", "530 Login incorrect.", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"/home/dw/", "FTP of data file has failed."},
        {"/home/dw/in bound/", "The work folder of a unixload action of load table lt_td holds a blank, where the "
                               "ftp script uses it as one unquoted word; the ftp script is not written."},
    };
    for (const auto& [unixFolder, message] : cases)
    {
        SCOPED_TRACE(unixFolder);
        repository.Execute("DELETE FROM qv_dbc_connect WHERE dc_obj_key = 1009;"
                           "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_host_id, "
                           "dc_extract_userid, dc_work_dir, dc_db_type_ind) VALUES (1009, 'UnixHost', 'U', 'FTP', "
                           "'unixhost', 'ftpuser', '"
                           + std::string(unixFolder) + "', 1);");
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_td", "Load", 5, 1), folder);
        EXPECT_THAT(run.out, StartsWith("-2\r\n" + std::string(message) + "\r\n")) << run.out;
    }
    ::unsetenv("STANDIN_FTP_REPLY");
    // The refused script never reached the client.
    EXPECT_THAT(standIns.Record("input", "ftp"), HasSubstr("\ncd /home/dw/\nput zmx_lt_td_5.dat\n"));
}

// A scheduler stops the run while its utility hangs (SIGTERM; SIGINT and SIGHUP alike): the interpreter and
// the utility end with the run, the file with the target's login goes, and the result says why.
TEST_F(LoadRunRepositoryTest, AStoppedLoadEndsItsChildrenRemovesItsLoginFileAndSaysSo)
{
    const std::filesystem::path records = folder / "records";
    StandInUtilities standIns(records);
    StandInUtilities::Answer(0, "2");
    StandInUtilities::Hang();
    // Every process of a run inherits the records folder.
    const std::string runMark = "STANDIN_DIR=" + records.string();
    struct Case
    {
        bool teradata;
        const char* object;
        const char* utility;
        const char* loginFile;
        int signal;
        const char* signalName;
    };
    for (const Case c : {Case{false, "lt_ora", "sqlldr", "zmx_lt_ora_4.par", SIGTERM, "SIGTERM"},
                         Case{false, "lt_db2", "db2cmd", "zmx_lt_db2_4.ctl", SIGINT, "SIGINT"},
                         Case{true, "lt_td", "fastload", "zmx_lt_td_4.logon", SIGHUP, "SIGHUP"}})
    {
        TestRepository repository(std::string("run_stop_") + c.object);
        if (c.teradata)
            PrepareTeradataTarget(repository, folder, table);
        else
            PrepareOtherTargets(repository);
        const pid_t yvd =
            StartYvd(YvdArgv(RunArguments(repository.DataSource(), c.object, "Load", 4)), TestEnvironment(), folder);
        const std::filesystem::path hung = records / (std::string("hung.") + c.utility);
        const bool utilityHangs = WaitUntil([&] { return ReadText(hung).find('\n') != std::string::npos; });
        EXPECT_TRUE(utilityHangs) << c.object;
        EXPECT_TRUE(std::filesystem::exists(folder / c.loginFile)) << c.object;
        ::kill(yvd, utilityHangs ? c.signal : SIGKILL);
        const YvdOutput run = FinishYvd(yvd, folder, std::chrono::seconds(60));

        EXPECT_TRUE(run.exited && run.exitCode == 0) << c.object;
        EXPECT_THAT(run.out, StartsWith(std::string("-2\r\nThe run was stopped: the process received ") + c.signalName
                                        + ".\r\n"))
            << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder / c.loginFile)) << c.object;
        EXPECT_FALSE(std::filesystem::exists(folder / (std::string(".zmx_") + c.object + "_4.lock")))
            << c.object << ": what the run started and outlives it holds no lock of its restart";
        WaitUntil([&] { return ProcessesWithEnvironment(runMark).empty(); }, std::chrono::seconds(10));
        EXPECT_THAT(ProcessesWithEnvironment(runMark), IsEmpty()) << c.object;
        KillProcessesWithEnvironment(runMark);
        std::filesystem::remove(hung);
    }
}

// A restarted job may run its sequence while the first run still goes: the second run ends before it writes a
// file of the first. A killed run keeps its restart out while the utility it started still runs; then its
// files keep nobody out, and the restart removes the one with the login.
TEST_F(LoadRunRepositoryTest, ARunOfASequenceInUseEndsAndAKilledRunsLeftoversDoNot)
{
    TestRepository repository("run_same_sequence");
    PrepareOtherTargets(repository);
    const std::filesystem::path records = folder / "records";
    StandInUtilities standIns(records);
    StandInUtilities::Answer(0, "2");
    StandInUtilities::Hang();
    const std::string runMark = "STANDIN_DIR=" + records.string();
    const std::vector<std::string> arguments = RunArguments(repository.DataSource(), "lt_ora", "Load", 4);
    const pid_t first = StartYvd(YvdArgv(arguments), TestEnvironment(), folder / "first");
    EXPECT_TRUE(WaitUntil([&] { return ReadText(records / "hung.sqlldr").find('\n') != std::string::npos; }));
    const std::string control = File("zmx_lt_ora_4.ctl");
    ::unsetenv("STANDIN_HANG");
    // A run of the same names ends before it writes a file.
    const auto expectRefused = [&](const char* run) {
        const YvdOutput refused = RunYvd(arguments, folder / run);
        EXPECT_THAT(refused.out, StartsWith("-2\r\nThe work files " + folder.string()
                                            + "/zmx_lt_ora_4.* are in use by another run of the same object and "
                                              "sequence.\r\n"))
            << run << ": " << refused.out;
        EXPECT_EQ(File("zmx_lt_ora_4.ctl"), control) << run;
    };

    expectRefused("second");
    EXPECT_TRUE(std::filesystem::exists(folder / "zmx_lt_ora_4.dat")) << "the first run's data stays";

    ::kill(first, SIGKILL);
    FinishYvd(first, folder / "first", std::chrono::seconds(60));
    const pid_t utility = std::stoi(ReadText(records / "hung.sqlldr"));
    ASSERT_EQ(::kill(utility, 0), 0) << "the utility outlives the killed run";
    const std::filesystem::path parameters = folder / "zmx_lt_ora_4.par";
    EXPECT_TRUE(std::filesystem::exists(parameters));
    expectRefused("beside");

    ::kill(utility, SIGKILL);
    EXPECT_TRUE(WaitUntil([&] { return ProcessesWithEnvironment(runMark).empty(); }));
    KillProcessesWithEnvironment(runMark);
    EXPECT_TRUE(std::filesystem::exists(folder / ".zmx_lt_ora_4.lock"));
    EXPECT_TRUE(std::filesystem::exists(parameters));
    // An extract of the same names writes no parameter file of its own: the one with the login is gone
    // all the same.
    const YvdOutput extract = RunYvd(RunArguments(repository.DataSource(), "lt_ora", "Extract", 4), folder / "extract");
    EXPECT_THAT(extract.out, StartsWith("1\r\n")) << extract.out;
    EXPECT_FALSE(std::filesystem::exists(parameters));
    const YvdOutput restart = RunYvd(arguments, folder / "restart");
    EXPECT_THAT(restart.out, StartsWith("1\r\nLoad completed successfully. 2 rows loaded\r\n")) << restart.out;
    EXPECT_FALSE(std::filesystem::exists(folder / ".zmx_lt_ora_4.lock"));
}

// A killed run's files with the login stay also where its sequence never comes again: the next run of the same
// object removes them under any sequence, where nobody holds their lock. What a run that still goes holds, and
// another object's files, stay.
TEST_F(LoadRunRepositoryTest, ARunRemovesTheLoginFilesOfItsObjectsKilledRunsUnderOtherSequences)
{
    TestRepository repository("run_other_sequences");
    PrepareOtherTargets(repository);
    const std::filesystem::path records = folder / "records";
    StandInUtilities standIns(records);
    StandInUtilities::Answer(0, "2");
    const std::string runMark = "STANDIN_DIR=" + records.string();
    // Sequence 3 was killed while its utility runs on: the utility holds its lock.
    StandInUtilities::Hang();
    const pid_t killed =
        StartYvd(YvdArgv(RunArguments(repository.DataSource(), "lt_ora", "Load", 3)), TestEnvironment(), folder / "3");
    EXPECT_TRUE(WaitUntil([&] { return ReadText(records / "hung.sqlldr").find('\n') != std::string::npos; }));
    ::kill(killed, SIGKILL);
    FinishYvd(killed, folder / "3", std::chrono::seconds(60));
    ::unsetenv("STANDIN_HANG");
    // What a killed run of sequence 1 left once its utility had ended; and files of the same form for object
    // lt_ora_5, and under a number that is no sequence as a run writes it.
    const std::vector<std::string> left = {"zmx_lt_ora_1", "zmx_lt_ora_-1"};
    const std::vector<std::string> others = {"zmx_lt_ora_5_1", "zmx_lt_ora_05", "zmx_lt_ora_+7", "zmx_lt_db2_1"};
    for (const std::vector<std::string>* names : {&left, &others})
        for (const std::string& name : *names)
            for (const std::string& file : {"." + name + ".lock", name + ".par", name + ".logon", name + ".ftp"})
                std::ofstream(folder / file) << "userid=postgres/pw";

    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_ora", "Load", 2), folder / "2");
    EXPECT_THAT(run.out, StartsWith("1\r\nLoad completed successfully. 2 rows loaded\r\n")) << run.out;
    for (const std::string& name : left)
        for (const std::string& file : {"." + name + ".lock", name + ".par", name + ".logon", name + ".ftp"})
            EXPECT_FALSE(std::filesystem::exists(folder / file)) << file;
    for (const std::string& name : others)
        for (const std::string& file : {"." + name + ".lock", name + ".par"})
            EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    for (const char* file : {".zmx_lt_ora_3.lock", "zmx_lt_ora_3.par"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file << ": its lock is held";
    KillProcessesWithEnvironment(runMark);
}

// As root, so that planted files can be another user's (nobody, mode 666, as in a shared folder): a run never
// writes the login into such a file at its login file's name but ends naming it, and removes no leftover of
// another user.
TEST_F(LoadRunRepositoryTest, AnotherUsersFileAtTheLoginFilesNameEndsTheRunAndStays)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the planted files to the user nobody";
    TestRepository repository("run_login_file_taken");
    PrepareOtherTargets(repository);
    StandInUtilities standIns(folder / "records");
    StandInUtilities::Answer(0, "2");
    const std::filesystem::path parameters = folder / "zmx_lt_ora_4.par";
    const std::vector<std::filesystem::path> planted = {parameters, folder / ".zmx_lt_ora_6.lock",
                                                        folder / "zmx_lt_ora_6.par"};
    for (const std::filesystem::path& path : planted)
    {
        std::ofstream(path) << "nobody's own text";
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_ora", "Load", 4), folder / "run");
    EXPECT_THAT(run.out, StartsWith("-2\r\nAn attempt to create the parameter file " + parameters.string()
                                    + " has failed. Error: the name is a file of another user, which is left as it "
                                      "is\r\n"))
        << run.out;
    EXPECT_THAT(run.out, Not(HasSubstr("Tgt pw")));
    EXPECT_EQ(standIns.InterpreterLog(), "");
    for (const std::filesystem::path& path : planted)
    {
        struct stat status = {};
        ASSERT_EQ(::lstat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_uid, 65534u) << path;
        EXPECT_EQ(status.st_mode & 0777, 0666u) << path;
        EXPECT_EQ(File(path.filename().string()), "nobody's own text") << path;
    }
}
