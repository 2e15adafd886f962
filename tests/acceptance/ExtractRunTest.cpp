// Black-box runs of yvd with the action Extract (and Load) against the fixture repository, with PostgreSQL
// and SQLite sources.
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"
#include "tests/loader/SourceDatabase.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/ProcessesHolding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// Fixture for the extract runs. Each test gets its own work folder under YVD_TEST_DIR and its own
// table, made alike in the PostgreSQL source (yvd_source) and the SQLite source (yvd_sqlite). The
// table holds four rows, and the expected data files are built from them.
class ExtractRunRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        // This folder is the work folder of every connection from AddConnections and the folder
        // the run is started in. The data, statement and lock files land here, next to the
        // captured yvd.stdout and yvd.stderr.
        folder = std::filesystem::path(std::getenv("YVD_TEST_DIR")) / UniqueName("extract_run");
        std::filesystem::create_directories(folder);
        table = UniqueName("run_rows");
        // The same rows go into both sources, so a PostgreSQL case and a SQLite case with the same
        // options expect the same bytes.
        for (const char* dataSource : {"yvd_source", "yvd_sqlite"})
        {
            // The two identical id-1 rows are what DISTINCT removes (3 rows instead of 4). The
            // NULL name of id 2 and the empty name of id 3 both come out as empty fields, so id 3
            // with its NULL city is written as "3||".
            RunOnDataSource(dataSource,
                            {"DROP TABLE IF EXISTS " + table,
                             "CREATE TABLE " + table + " (id integer, name varchar(4000), city varchar(20))",
                             "INSERT INTO " + table + " VALUES (1, 'Ann', 'Zürich')",
                             "INSERT INTO " + table + " VALUES (1, 'Ann', 'Zürich')",
                             "INSERT INTO " + table + " VALUES (2, NULL, 'Bern')",
                             "INSERT INTO " + table + " VALUES (3, '', NULL)"});
        }
    }

    // Drops the table in both sources and removes the folder with everything the runs left in it.
    void TearDown() override
    {
        for (const char* dataSource : {"yvd_source", "yvd_sqlite"})
            RunOnDataSource(dataSource, {"DROP TABLE IF EXISTS " + table});
        std::filesystem::remove_all(folder);
    }

    // Connections 1000 (PostgreSQL source), 1001 (SQLite source), 1002 (a target of no particular kind)
    // and 1003 (an Oracle target), all 64-bit data sources writing into the test's folder.
    void AddConnections(const TestRepository& repository)
    {
        // Stored with a trailing slash in dc_work_dir. The tests then expect files directly in
        // folder, e.g. folder/zmx_lt_pg_rows_7.dat.
        const std::string work = folder.string() + "/";
        // Only 1003 carries a database id and a dc_db_type_ind of 5; the others use 1. Each target
        // row takes the key of its connection, so targetKey 1002 or 1003 in AddLoadTable picks
        // one.
        repository.Execute(
            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid, "
            "dc_work_dir, dc_database_id, dc_attributes, dc_db_type_ind) VALUES "
            "(1000, 'PgSource', 'O', 'ODBC', 'yvd_source', 'postgres', '"
            + work
            + "', NULL, 'OdbcDsnArch~=2;64;', 1),"
              "(1001, 'LiteSource', 'O', 'ODBC', 'yvd_sqlite', NULL, '"
            + work
            + "', NULL, 'OdbcDsnArch~=2;64;', 1),"
              "(1002, 'PlainTarget', 'O', 'ODBC', 'yvd_pg', 'postgres', '"
            + work
            + "', NULL, 'OdbcDsnArch~=2;64;', 1),"
              "(1003, 'OracleTarget', 'O', 'ODBC', 'yvd_pg', 'postgres', '"
            + work
            + "', 'yvdtest', "
              "'OdbcDsnArch~=2;64;', 5);"
              "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES (1002, 1002, 'plain'),"
              "(1003, 1003, 'oracle');");
    }

    // A native load table (object type 8) with the three columns of the test's table.
    void AddLoadTable(const TestRepository& repository, int key, const std::string& name, int connectKey, int targetKey,
                      const std::string& options, const std::string& transform = "N",
                      const std::string& nameTransform = "NULL")
    {
        // One key serves the object, the load table and its three columns. The short name becomes
        // "sn" plus the key, e.g. sn1000, which the Load test finds again as the parameter
        // sn1000_0.
        const std::string k = std::to_string(key);
        // The source columns "id,name,city" and the clause "WHERE id > 0 ORDER BY id" reappear
        // verbatim in the expected .sql files. A nameTransform other than the text "NULL" gives
        // column 2 the transform type 'D' with that code. For example, "upper(name) -- shout"
        // shows up in the statement as "upper(name)".
        repository.Execute(
            "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES (" + k + ", '" + name
            + "', 8, " + std::to_string(targetKey)
            + ");"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_source_table, "
              "lt_from_table, lt_source_columns, lt_where_clause, lt_connect_key, lt_script_key, lt_procedure_key, "
              "lt_transform_ind, lt_load_options) VALUES ("
            + k + ", '" + name + "', 'sn" + k + "', 'N', '" + table + "', '" + table
            + "', 'id,name,city', 'WHERE id > 0 ORDER BY id', " + std::to_string(connectKey) + ", 0, 0, '" + transform
            + "', '" + options
            + "');"
              "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, lc_src_column, "
              "lc_transform_type, lc_transform_code, lc_order) VALUES "
              "("
            + k + ", 1, 'id', 'integer', '" + table
            + "', 'id', NULL, NULL, 1),"
              "("
            + k + ", 2, 'name', 'varchar(4000)', '" + table + "', 'name', "
            + (nameTransform == "NULL" ? "NULL, NULL" : "'D', '" + nameTransform + "'")
            + ", 2),"
              "("
            + k + ", 3, 'city', 'varchar(20)', '" + table + "', 'city', NULL, NULL, 3);");
    }

    // Reads the data file named by object and sequence, e.g. ("lt_pg_rows", 7) reads
    // folder/zmx_lt_pg_rows_7.dat.
    std::string DataFile(const std::string& objectName, int sequence)
    {
        return ReadBytes((folder / ("zmx_" + objectName + "_" + std::to_string(sequence) + ".dat")).string());
    }

    // Set by SetUp and removed whole by TearDown.
    std::filesystem::path folder;
    // Unique per test and shared by both sources; every load table reads from it.
    std::string table;
};
} // namespace

TEST_F(ExtractRunRepositoryTest, WritesTheDataFilesAndReportsSuccess)
{
    TestRepository repository("run_extract");
    AddConnections(repository);
    // Two PostgreSQL tables and one SQLite table, all on the plain target 1002, so the Extract
    // action needs no target-specific step.
    AddLoadTable(repository, 1000, "lt_pg_rows", 1000, 1002, "DISTINCT;");
    AddLoadTable(repository, 1001, "lt_pg_upper", 1000, 1002, "UTF8;", "Y", "upper(name) -- shout");
    AddLoadTable(repository, 1002, "lt_lite_rows", 1001, 1002, "");
    const struct
    {
        const char* object;
        int rows;
        std::string select;
        std::string data;
    } cases[] = {
        {"lt_pg_rows", 3, "SELECT  DISTINCT id,name,city FROM " + table + " WHERE id > 0 ORDER BY id",
         "1|Ann|Zürich\r\n2||Bern\r\n3||\r\n"},
        {"lt_pg_upper", 4,
         "SELECT " + table + ".id," + "upper(name)," + table + ".city FROM " + table + " WHERE id > 0 ORDER BY id",
         "\xEF\xBB\xBF"
         "1|ANN|Zürich\r\n1|ANN|Zürich\r\n2||Bern\r\n3||\r\n"},
        {"lt_lite_rows", 4, "SELECT id,name,city FROM " + table + " WHERE id > 0 ORDER BY id",
         "1|Ann|Zürich\r\n1|Ann|Zürich\r\n2||Bern\r\n3||\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object);
        // The last argument is the sequence, which appears in every file name of the run, e.g.
        // zmx_lt_pg_rows_7.dat and .sql.
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "Extract", 7), folder);
        EXPECT_EQ(run.exitCode, 0);
        // The first output line is the status: 1 here, -1 for a warning and -2 for a failure in
        // the tests below.
        EXPECT_THAT(run.out, StartsWith("1\r\nExtract completed successfully.\r\nStarting ConnectODBCDW\r\n"));
        const std::string rows = std::to_string(c.rows);
        EXPECT_THAT(run.out, HasSubstr("\r\nData File created with " + rows + " rows.\r\nExtract completed. " + rows
                                       + " rows read\r\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
        EXPECT_EQ(DataFile(c.object, 7), c.data);
        // The .sql file holds the statement sent to the source, compared byte for byte.
        EXPECT_EQ(ReadBytes((folder / ("zmx_" + std::string(c.object) + "_7.sql")).string()), c.select);
    }
}

TEST_F(ExtractRunRepositoryTest, ExtractsThatCannotBeTrustedDoNotReportSuccess)
{
    TestRepository repository("run_refused");
    AddConnections(repository);
    // Only the PostgreSQL copy gets a delimiter inside a value. After ORDER BY id, the two id-1
    // rows come first, so id 2 is row 3 and name is column 2, as the message says.
    RunOnDataSource("yvd_source", {"UPDATE " + table + " SET name = 'a|b' WHERE id = 2"});
    AddLoadTable(repository, 1000, "lt_breaking", 1000, 1002, "");
    // A name that would lead out of the work folder is refused before any file is made.
    AddLoadTable(repository, 1001, "../lt_escape", 1000, 1002, "");
    const struct
    {
        const char* object;
        std::string start;
    } cases[] = {
        {"lt_breaking",
         "-2\r\nRow 3, column 2 (name) holds the field delimiter or a line end, which the data file cannot carry. "
         "Extract aborted.\r\n"},
        {"../lt_escape",
         "-2\r\nThe object name ../lt_escape cannot be used in a file name: it holds \"/\" or \"..\".\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object);
        const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), c.object, "Extract", 3), folder);
        // The process exits 0 even when the run fails; the failure is told only by the -2 status
        // line.
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(c.start));
        EXPECT_THAT(run.out, Not(HasSubstr("Extract completed")));
    }
    // Where "../" would have put the file: the parent of the work folder.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "zmx_lt_escape_3.dat"));
}

TEST_F(ExtractRunRepositoryTest, ACutValueEndsTheRunWithAWarning)
{
    TestRepository repository("run_cut");
    AddConnections(repository);
    // 3,000 two-byte characters do not fit the 4,000-byte buffer of the narrow extract.
    RunOnDataSource("yvd_source", {"UPDATE " + table + " SET name = repeat('é', 3000) WHERE id = 2"});
    // No DISTINCT, so the cut value of id 2 is still read as row 3 of 4.
    AddLoadTable(repository, 1000, "lt_cut", 1000, 1002, "");

    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_cut", "Extract", 4), folder);
    EXPECT_EQ(run.exitCode, 0);
    // A cut value does not stop the extract; the status drops to -1, the warning.
    EXPECT_THAT(run.out, StartsWith("-1\r\nRow 3, column 2 (name): the value is longer than its 4000-byte fetch "
                                    "buffer and was cut.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("1 values of lt_cut were longer than their fetch buffers and were cut"));
    // All 4 rows are still read and counted after the cut.
    EXPECT_THAT(run.out, HasSubstr("Extract completed. 4 rows read\r\n"));
}

TEST_F(ExtractRunRepositoryTest, LoadRecordsTheRowCountBeforeTheTargetsLoad)
{
    TestRepository repository("run_load");
    AddConnections(repository);
    // On the Oracle target 1003, so the Load action goes on past the extract to the target's load.
    AddLoadTable(repository, 1000, "lt_pg_load", 1000, 1003, "DISTINCT;");

    // Load runs the extract first, then the target's load.
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_pg_load", "Load", 5), folder);
    EXPECT_EQ(run.exitCode, 0);
    // No interpreter that runs batch files is named (ComSpec): sh cannot run the load's batch file.
    EXPECT_THAT(run.out, StartsWith("-2\r\nUnexpected return when issuing the oracle command.load data \n"));
    // The extract's DISTINCT count of 3 is reported before the target load fails.
    EXPECT_THAT(run.out, HasSubstr("Data File created with 3 rows.\r\n"));
    EXPECT_THAT(run.out, HasSubstr("Starting ConnectODBCTarget\r\n"));
    EXPECT_EQ(DataFile("lt_pg_load", 5), "1|Ann|Zürich\r\n2||Bern\r\n3||\r\n");
    // The row count is kept under the short name sn1000 plus "_0", with a comment naming the
    // native load. It is there even though the load after it failed.
    EXPECT_THAT(repository.Query("SELECT dss_parameter_name || '=' || dss_parameter_value || '/' || "
                                 "dss_parameter_comments FROM dss_parameter WHERE dss_parameter_name = 'sn1000_0'"),
                StartsWith("sn1000_0=3/Rowcount from native load at "));
}

TEST_F(ExtractRunRepositoryTest, LongRepositoryTextsAreUsedWholeOrRefused)
{
    TestRepository repository("run_long_texts");
    AddConnections(repository);
    // Three tables on connection 1000 with keys 1000, 1001 and 1002, each changed below in one
    // way.
    AddLoadTable(repository, 1000, "lt_long_where", 1000, 1002, "");
    AddLoadTable(repository, 1001, "lt_long_delimiter", 1000, 1002, "");
    AddLoadTable(repository, 1002, "lt_wide_where", 1000, 1002, "");
    // Past the 2,047th character the clause drops row 2: cut there it would return all three rows.
    const std::string padding(2100, ' ');
    const std::string where = "WHERE id > 0" + padding + "AND id <> 2 ORDER BY id";
    // A repository whose delimiter column is wider than the ten characters the reader takes of it.
    repository.Execute("UPDATE qv_load_tab SET lt_where_clause = '" + where
                       + "' WHERE lt_obj_key = 1000;"
                         "ALTER TABLE qv_load_tab ALTER COLUMN lt_file_delimiter TYPE varchar(100);"
                         "UPDATE qv_load_tab SET lt_file_delimiter = repeat('#', 100) WHERE lt_obj_key = 1001;"
                         // 2,100 characters the reader takes whole, in more bytes than the engine's buffer holds.
                         "UPDATE qv_load_tab SET lt_where_clause = 'WHERE name IS NULL OR name <> ''' || "
                         "repeat('é', 2100) || '''' WHERE lt_obj_key = 1002;");

    // Only the whole clause drops id 2. The data file has both id-1 rows and id 3 and lacks id 2,
    // so nothing of the clause was cut.
    const YvdOutput whole = RunYvd(RunArguments(repository.DataSource(), "lt_long_where", "Extract", 8), folder);
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_THAT(whole.out, StartsWith("1\r\n"));
    EXPECT_EQ(DataFile("lt_long_where", 8), "1|Ann|Zürich\r\n1|Ann|Zürich\r\n3||\r\n");
    // The statement carries all 2,100 spaces of the clause.
    EXPECT_EQ(ReadBytes((folder / "zmx_lt_long_where_8.sql").string()),
              "SELECT id,name,city FROM " + table + " " + where);

    // A 100-character delimiter is refused, not cut to ten. The message names load table 1001 by
    // key.
    const YvdOutput refused = RunYvd(RunArguments(repository.DataSource(), "lt_long_delimiter", "Extract", 8), folder);
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_THAT(refused.out, StartsWith("-2\r\nThe file delimiter of load table 1001 is longer than the 10 characters "
                                        "that are read of it; it is not used cut.\r\n"));
    // The refusal comes before any data file is made.
    EXPECT_FALSE(std::filesystem::exists(folder / "zmx_lt_long_delimiter_8.dat"));

    // 2,100 two-byte characters make well over 4,200 bytes, more than the 4,002 the message names,
    // though the reader takes all 2,100 characters.
    const YvdOutput wide = RunYvd(RunArguments(repository.DataSource(), "lt_wide_where", "Extract", 8), folder);
    EXPECT_EQ(wide.exitCode, 0);
    EXPECT_THAT(wide.out, StartsWith("-2\r\nThe where clause of lt_wide_where is longer than 4002 bytes; it is not "
                                     "used cut.\r\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "zmx_lt_wide_where_8.dat"));

    // A work folder longer than the 256 characters the connection reader takes of it.
    repository.Execute("ALTER TABLE qv_dbc_connect ALTER COLUMN dc_work_dir TYPE varchar(1000);"
                       "UPDATE qv_dbc_connect SET dc_work_dir = dc_work_dir || repeat('d', 300) || '/' "
                       "WHERE dc_obj_key = 1000;");
    // The same lt_long_where as the whole run, with sequence 9. Its connection 1000 now has a work
    // folder of the test folder plus 300 characters, past 256, so the connection is refused.
    const YvdOutput folderCut = RunYvd(RunArguments(repository.DataSource(), "lt_long_where", "Extract", 9), folder);
    EXPECT_EQ(folderCut.exitCode, 0);
    EXPECT_THAT(folderCut.out, StartsWith("-2\r\nSource connection not found. The work folder of connection 1000 is "
                                          "longer than the 256 characters that are read of it; it is not used "
                                          "cut.\r\n"));
}

// The data and statement files are created new, and the lock file is the run's own: what stands at one of their
// names (a link, a FIFO, a folder, another user's file) ends the run naming the file, before the extract, and
// stays as it was.
TEST_F(ExtractRunRepositoryTest, WorkFilesArePrivateAndNeverWrittenThroughALink)
{
    // Each planted case gets a fresh run on lt_planted; lt_private is kept for the ordinary run at
    // the end.
    TestRepository repository("run_work_files");
    AddConnections(repository);
    AddLoadTable(repository, 1000, "lt_private", 1000, 1002, "");
    AddLoadTable(repository, 1001, "lt_planted", 1000, 1002, "");
    // The file the planted links point to; it must still read "keep me" after every refused run.
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    // Each file of sequence 6, paired with the word the refusal message uses for its kind.
    const std::pair<const char*, const char*> files[] = {{"zmx_lt_planted_6.dat", "intermediate"},
                                                         {"zmx_lt_planted_6.sql", "SQL Log"},
                                                         {".zmx_lt_planted_6.lock", "lock"}};
    // Every file is tried against every kind of thing EveryThingToPlant offers, one run each.
    for (const auto& [file, kind] : files)
        for (const PlantedThing& thing : EveryThingToPlant(victim))
        {
            SCOPED_TRACE(std::string(file) + ", " + thing.what);
            const std::filesystem::path planted = folder / file;
            // What the run before made of the other file.
            for (const auto& [made, ignored] : files)
                std::filesystem::remove(folder / made);
            thing.plant(planted);
            // Takes note of the planted thing before the run, so Changes() can show any difference
            // afterwards.
            const PlantedWatch watch(planted);
            const YvdOutput refused = RunYvd(RunArguments(repository.DataSource(), "lt_planted", "Extract", 6), folder);
            EXPECT_EQ(refused.exitCode, 0);
            EXPECT_THAT(refused.out, StartsWith("-2\r\nAn attempt to create the " + std::string(kind) + " file "
                                                + planted.string() + " has failed. Error: " + thing.reason + "\r\n"));
            // An empty string means the planted thing was left exactly as planted.
            EXPECT_EQ(watch.Changes(), "");
            // remove_all also takes away what was planted as a folder.
            std::filesystem::remove_all(planted);
        }
    EXPECT_EQ(ReadBytes(victim.string()), "keep me");

    // With nothing planted, the same sequence 6 succeeds for another object.
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_private", "Extract", 6), folder);
    EXPECT_THAT(run.out, StartsWith("1\r\n"));
    for (const char* extension : {".dat", ".sql"})
    {
        const auto permissions =
            std::filesystem::status(folder / ("zmx_lt_private_6" + std::string(extension))).permissions();
        // Both files are made readable and writable by the owner only (0600).
        EXPECT_EQ(permissions, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write) << extension;
    }
}

// In a work folder that others can write without the sticky bit, another user could rename the run's files away
// and put theirs at the names: nothing is made there. With the sticky bit the run goes as ever.
TEST_F(ExtractRunRepositoryTest, AWorkFolderThatOthersCanRenameInIsRefused)
{
    TestRepository repository("run_open_folder");
    AddConnections(repository);
    AddLoadTable(repository, 1000, "lt_open", 1000, 1002, "");
    // perms::all is 0777 with no sticky bit, the case the run refuses.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    const YvdOutput refused = RunYvd(RunArguments(repository.DataSource(), "lt_open", "Extract", 5), folder);
    EXPECT_EQ(refused.exitCode, 0);
    // The check fails at the lock file, the first file the run tries to make.
    EXPECT_THAT(refused.out, StartsWith("-2\r\nAn attempt to create the lock file " + folder.string()
                                        + "/.zmx_lt_open_5.lock has failed. Error: the folder " + folder.string()
                                        + " is not safe for the run's files: " + folder.string()
                                        + " can be written by its group or by others and has no sticky bit\r\n"));
    // Only what the test captured of the run.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    // Neither the lock file nor any data or statement file was made.
    EXPECT_EQ(names, (std::set<std::string>{"yvd.stderr", "yvd.stdout"}));

    // 1777, like /tmp: the same run now succeeds with the same sequence 5.
    std::filesystem::permissions(folder, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_open", "Extract", 5), folder);
    EXPECT_THAT(run.out, StartsWith("1\r\n"));
    EXPECT_FALSE(DataFile("lt_open", 5).empty());
}

// A source database that stops answering mid-extract holds the run without a limit; a scheduler's stop ends
// it with -2 and the reason, and the helper server of the 32-bit repository connection ends with it,
// leaving no shared-memory name behind.
TEST_F(ExtractRunRepositoryTest, AStopEndsARunWhoseSourceDoesNotAnswer)
{
    TestRepository repository("run_stop_extract");
    AddConnections(repository);
    // The transform of name makes the source's select sleep 600 seconds, so the extract hangs
    // mid-run.
    AddLoadTable(repository, 1000, "lt_pg_sleeping", 1000, 1002, "", "Y", "(SELECT name FROM pg_sleep(600))");
    std::vector<std::string> arguments = RunArguments(repository.DataSource(), "lt_pg_sleeping", "Extract", 7);
    // The fourth argument becomes 32, which brings in the 32-bit repository connection and its
    // helper server.
    arguments[3] = "32";
    // Passed in the environment of yvd, so the run and the processes it starts can be found by it
    // afterwards.
    const std::string runMark = "YVD_STOP_TEST=" + folder.string();
    // Excludes the querying backend itself, whose own query text also holds "pg_sleep(600)".
    const std::string sleeping = "FROM pg_stat_activity WHERE query LIKE '%pg_sleep(600)%' AND pid <> pg_backend_pid()";

    const pid_t yvd = StartYvd(YvdArgv(arguments), TestEnvironment({runMark}), folder);
    // Waits until exactly one other backend runs the sleeping select, i.e. the extract is
    // underway.
    const bool extracting = WaitUntil([&] { return repository.Query("SELECT count(*) " + sleeping) == "1"; });
    EXPECT_TRUE(extracting);
    ::kill(yvd, extracting ? SIGTERM : SIGKILL);
    // Waits up to 60 seconds for the stopped run, far less than the 600-second sleep, so only the
    // signal can end it in time.
    const YvdOutput run = FinishYvd(yvd, folder, std::chrono::seconds(60));
    // Done after the run ended, so it was the signal and not a dropped backend that ended the run.
    // It also keeps the sleep from holding the source afterwards.
    repository.Query("SELECT count(pg_terminate_backend(pid)) " + sleeping);

    EXPECT_TRUE(run.exited && run.exitCode == 0);
    // The stop message is the status line and also the last line, after the output the run had
    // already written.
    EXPECT_THAT(run.out,
                StartsWith("-2\r\nThe run was stopped: the process received SIGTERM.\r\nStarting ConnectODBCDW"))
        << run.out;
    EXPECT_THAT(run.out, EndsWith("\r\nThe run was stopped: the process received SIGTERM.\r\n"));
    // Gives the helper server up to ten seconds to end after the run.
    WaitUntil([&] { return ProcessesWithEnvironment(runMark).empty(); }, std::chrono::seconds(10));
    EXPECT_THAT(ProcessesWithEnvironment(runMark), IsEmpty());
    // Kills whatever is left, so a failed check does not leave processes to later tests.
    KillProcessesWithEnvironment(runMark);
    // Every channel name carries the id of the process that made it.
    std::vector<std::string> channels;
    // Looks for any shared-memory name holding "_<pid>_" of this run.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
        if (entry.path().filename().string().find("_" + std::to_string(yvd) + "_") != std::string::npos)
            channels.push_back(entry.path().filename().string());
    EXPECT_THAT(channels, IsEmpty());
}
