// Black-box runs of yvd for a Parallel Data Warehouse export: the generated batch script really runs under
// Wine's cmd (ComSpec names the wrapper), with the stand-in sqlcmd reached through the Winelib bridge.
// Skipped where Wine or the bridge is missing.
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"
#include "tests/support/WineCmd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
constexpr const char* StandInFolder = YVD_SOURCE_DIR "/tests/support/standins";
// Wine's cmd drops an exclamation mark that a delayed expansion brings in, which Windows keeps: the
// password holds the other characters that a batch file treats specially.
constexpr const char* Password = "Ex-s3cret&%pw^";

class PdwExportRunRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        // Where Wine or the bridge is missing, the test is skipped with the reason WineCmdMissing
        // gives, rather than failed.
        if (const std::string missing = WineCmdMissing(); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(UseWineCmd(StandInFolder)) << "the Wine prefix cannot be prepared";
        folder = TestOutputFolder("pdw-export-");
        // The folder is emptied first, so a batch file or record left by an earlier run cannot
        // satisfy this run's expectations. The refusal test checks that both are absent.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "work");
        std::filesystem::create_directories(folder / "records");
        ::setenv("STANDIN_DIR", (folder / "records").c_str(), 1);
    }
    void TearDown() override
    {
        // Each test leaves these variables unset for the tests after it. SQLCMD_EXIT is unset by
        // the test that sets it.
        for (const char* name : {"ComSpec", "STANDIN_LINUX_DIR", "STANDIN_DIR", "WINEPATH", "STANDIN_EXIT"})
            ::unsetenv(name);
    }

    // A Parallel Data Warehouse connection whose login is the export's, a table on it and an export of
    // that table through sqlcmd.
    void AddExport(TestRepository& repository, const std::string& exportType)
    {
        // The export's where clause is stored as WHERE note LIKE 'A%', because the doubled quotes
        // are SQL escapes. The script's two lines run sqlcmd with the source user and the work
        // folder, then exit with SQLCMD_EXIT. Work() must already name the folder, so SetUp has to
        // run first.
        repository.Execute(
            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_work_dir, "
            "dc_db_type_ind, dc_extract_userid, dc_extract_pwd, dc_database_id, dc_attributes) VALUES (1000, 'Pdw', "
            "'D', 'ODBC', 'yvd_pg', '"
            + Work() + "', 11, 'exporter', '" + Password
            + "', 'sales', 'DBServer~=6;pdwsrv;DBPort~=5;17001;');"
              "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name, dt_database) VALUES "
              "(1000, 1000, 'pdw', 'sales');"
              "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
              "(1000, 'pdw_orders', 8, 1000), (1001, 'exp_orders', 13, NULL), (1002, 'exp_script', 3, NULL);"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key) VALUES "
              "(1000, 'pdw_orders', 'pdword', 'N', 1000);"
              "INSERT INTO qv_export_tab (et_obj_key, et_table_name, et_short_name, et_type, et_connect_key, "
              "et_script_key, et_export_routine, et_export_format, et_file_delimiter, et_header_row_ind, "
              "et_where_clause) VALUES (1001, 'exp_orders', 'expord', '"
            + exportType
            + "', 1000, 1002, 'sqlcmd', 'D', '|', 'C', 'WHERE note LIKE ''A%''');"
              "INSERT INTO qv_export_col (ec_obj_key, ec_col_key, ec_col_name, ec_src_table, ec_order) VALUES "
              "(1001, 1, 'id', 'pdw_orders', 1), (1001, 2, 'note', 'pdw_orders', 2);"
              "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_connect_key) VALUES "
              "(1002, 'exp_script', 'W', 1000);"
              "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES "
              "(1002, 1, 'sqlcmd -U %ZMX_SRC_USER% -o %ZMX_WORKDIR%own.dat'), (1002, 2, 'exit %SQLCMD_EXIT%');");
    }

    // Every run exports exp_orders by name and writes into the fixture's folder.
    YvdOutput Run(TestRepository& repository)
    {
        return RunYvd(RunArguments(repository.DataSource(), "exp_orders", "Export"), folder);
    }

    // The trailing slash lets file names be appended directly, as in the script and output paths
    // below.
    std::string Work() const { return (folder / "work").string() + "/"; }
    std::string Record(const std::string& kind) const { return ReadWholeFile(folder / "records" / (kind + ".sqlcmd")); }

    std::filesystem::path folder;
};
} // namespace

TEST_F(PdwExportRunRepositoryTest, AGeneratedExportRunsUnderCmdWithThePasswordOnlyInTheEnvironment)
{
    TestRepository repository("run_pdw_export");
    AddExport(repository, "F");
    // The column reader asks the export's column table for every column description a table may have.
    std::string columns = "ALTER TABLE qv_export_col ADD COLUMN ec_data_type varchar(64) DEFAULT 'varchar(20)'";
    // Each ADD COLUMN IF NOT EXISTS lets the statement run whether or not the fixture table
    // already has that column. ec_data_type is added without that guard.
    for (const char* name : {"nulls_flag",      "format",         "display_name",   "case_flag",  "compress_flag",
                             "compress_value",  "default_value",  "numeric_flag",   "src_column", "src_strategy",
                             "transform_type",  "transform_code", "attributes",     "join_flag",  "key_type",
                             "pre_join_source", "additive_flag",  "zero_key_value", "eul_flag",   "artificial_key_ind"})
        columns += std::string(", ADD COLUMN IF NOT EXISTS ec_") + name + " varchar(4000)";
    // Adds ec_doc_1 through ec_doc_16.
    for (int doc = 1; doc <= 16; ++doc)
        columns += ", ADD COLUMN IF NOT EXISTS ec_doc_" + std::to_string(doc) + " varchar(4000)";
    // The file name keeps the $SEQUENCE$ token, which the generated script turns into its own
    // variable.
    repository.Execute(columns
                       + "; UPDATE qv_export_col SET ec_src_column = ec_col_name;"
                         "UPDATE qv_export_tab SET et_file_name = 'pdw_orders_$SEQUENCE$.csv';");
    const YvdOutput run = Run(repository);
    EXPECT_EQ(run.exitCode, 0);
    // Output starting with 1 marks success, and the whole output is printed when it does not.
    EXPECT_THAT(run.out, StartsWith("1\r\n")) << run.out;

    // The control file that sqlcmd was given: the SELECT with its literal percent sign.
    EXPECT_THAT(Record("input"), HasSubstr("-- Generated sqlcmd control file \r\nSELECT export_data \r\nFROM ( \r\n"
                                           "SELECT TOP 1 'id|note' AS export_data \r\n"));
    // The where clause's percent sign arrives unchanged after passing through cmd.
    EXPECT_THAT(Record("input"), HasSubstr("WHERE note LIKE 'A%' \r\n"));
    // The password reaches sqlcmd only as SQLCMDPASSWORD in its environment, with each special
    // character of Password intact. TGT_PASS stays unset.
    EXPECT_EQ(Record("env"), std::string("SQLCMDPASSWORD=") + Password + "\nTGT_PASS=<unset>\n");
    EXPECT_THAT(Record("argv"), HasSubstr("\n-U\nexporter\n"));

    // The script's output reaches standard error after the result lines.
    EXPECT_THAT(run.err, HasSubstr("1\r\nExport script Completed"));
    // The generated script, zmx_exp_orders1a.bat, is named after the export and written into the
    // work folder.
    const std::string script = ReadWholeFile(Work() + "zmx_exp_orders1a.bat");
    EXPECT_THAT(script, StartsWith("@echo off\r\nSET ZMX_SERVER="));
    // Under delayed expansion, ZMX_USER is set from its own value.
    EXPECT_THAT(script, HasSubstr("\r\nsetlocal EnableDelayedExpansion\r\nSET ZMX_USER=!ZMX_USER!\r\n"));
    // The file name's token is the script's own variable, which the script sets when it runs.
    EXPECT_THAT(script, HasSubstr("\r\nSET EXP_FILE=\"" + Work() + "pdw_orders_%SEQUENCE%.csv\"\r\n"));
    // At run time %SEQUENCE% expanded to 1, so sqlcmd was told to write pdw_orders_1.csv.
    EXPECT_THAT(Record("argv"), HasSubstr("\n-o\n" + Work() + "pdw_orders_1.csv\n"));
    // The password's text appears in none of the script, sqlcmd's arguments or the result output.
    for (const std::string& text : {script, Record("argv"), run.out})
        EXPECT_THAT(text, Not(HasSubstr("s3cret")));
}

TEST_F(PdwExportRunRepositoryTest, TheExportsOwnScriptRunsAndItsExitCodeDecides)
{
    TestRepository repository("run_pdw_export_script");
    // Type S runs the export's own script instead of a generated sqlcmd call.
    AddExport(repository, "S");
    ::setenv("SQLCMD_EXIT", "0", 1);
    const YvdOutput passed = Run(repository);
    EXPECT_THAT(passed.out, StartsWith("1\r\n")) << passed.out;
    // The own script's sqlcmd gets no SQLCMDPASSWORD. Its %ZMX_SRC_USER% and %ZMX_WORKDIR% expand
    // to exporter and the work folder.
    EXPECT_EQ(Record("env"), std::string("SQLCMDPASSWORD=<unset>\nTGT_PASS=<unset>\n"));
    EXPECT_THAT(Record("argv"), HasSubstr("\n-U\nexporter\n-o\n" + Work() + "own.dat"));

    ::setenv("SQLCMD_EXIT", "3", 1);
    // An exit code of 3 from the script turns the result into -2.
    const YvdOutput failed = Run(repository);
    ::unsetenv("SQLCMD_EXIT");
    EXPECT_THAT(failed.out, StartsWith("-2\r\n")) << failed.out;
    EXPECT_THAT(failed.out, Not(HasSubstr("s3cret")));
}

TEST_F(PdwExportRunRepositoryTest, ExportsThatCannotBeWrittenEndTheRunWithTheirReason)
{
    TestRepository repository("run_pdw_export_refused");
    AddExport(repository, "F");
    struct RefusalCase
    {
        const char* change;
        const char* start;
    };
    // The changes apply in order to one repository. The second case therefore resets the routine
    // to sqlcmd before switching the type to S and removing every script line.
    const RefusalCase cases[] = {
        {"UPDATE qv_export_tab SET et_export_routine = 'bcp'",
         "-2\r\nOnly sqlcmd is supported as an export routine for PDW"},
        {"UPDATE qv_export_tab SET et_export_routine = 'sqlcmd', et_type = 'S'; DELETE FROM qv_scr_line",
         "-2\r\nAttempt to find script has failed!\n"},
    };
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.change);
        repository.Execute(std::string(c.change) + ";");
        const YvdOutput run = Run(repository);
        EXPECT_THAT(run.out, StartsWith(c.start));
        // A refused export writes no batch file and never runs sqlcmd, so no argument record
        // exists.
        EXPECT_FALSE(std::filesystem::exists(Work() + "zmx_exp_orders1a.bat"));
        EXPECT_FALSE(std::filesystem::exists(folder / "records" / "argv.sqlcmd"));
    }
}
