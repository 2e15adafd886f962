// Black-box runs of yvd for host scripts, process scripts and exports against the fixture repository: how
// far each road gets with the script headers, script texts and export definitions the reader gives.
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
std::filesystem::path OutputFolder()
{
    return TestOutputFolder("script-");
}

std::vector<std::string> Arguments(const TestRepository& repository, const std::string& objectName,
                                   const std::string& action, const std::string& metaDatabase = "")
{
    std::vector<std::string> arguments = RunArguments(repository.DataSource(), objectName, action);
    if (!metaDatabase.empty())
    {
        arguments.push_back("--meta-database");
        arguments.push_back(metaDatabase);
    }
    return arguments;
}

struct RunCase
{
    const char* object;
    const char* action;
    const char* metaDatabase;
    std::string start;
    std::string logged;
};

void ExpectRuns(const TestRepository& repository, const std::vector<RunCase>& cases)
{
    for (const RunCase& c : cases)
    {
        SCOPED_TRACE(c.object);
        const YvdOutput run = RunYvd(Arguments(repository, c.object, c.action, c.metaDatabase), OutputFolder());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(c.start));
        EXPECT_THAT(run.out, HasSubstr(c.logged));
        EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
    }
}
} // namespace

TEST(ScriptRunRepositoryTest, HostAndProcessScriptsGoAsFarAsTheirHeadersAndTextsTakeThem)
{
    RequireTestServers();
    TestRepository repository("run_script");
    const std::string work = OutputFolder().string() + "/";
    // A Windows connection (scripts on it are not run by the engine) with a script of two lines and one
    // without lines; a dimension whose update script is the demo host script, and one whose update script
    // is in a language of its own.
    repository.Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_work_dir) VALUES "
        "(1000, 'WinHost', 'W', 'ODBC', '"
        + work
        + "');"
          "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
          "(1001, 'win_script', 3, NULL), (1002, 'empty_script', 3, NULL), (1003, 'dim_python', 6, 2);"
          "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_type, sh_connect_key) VALUES "
          "(1001, 'win_script', 'W', 1000), (1002, 'empty_script', 'W', 1000);"
          "INSERT INTO qv_scr_line (sl_obj_key, sl_line_no, sl_line) VALUES (1001, 1, 'echo one'), (1001, 2, 'echo two');"
          "UPDATE qv_dim_tab SET dt_update_key = 400 WHERE dt_obj_key = 200;"
          "INSERT INTO qv_dim_tab (dt_obj_key, dt_table_name, dt_short_name, dt_build_key, dt_update_key, dt_get_key) "
          "VALUES (1003, 'dim_python', 'dpy', 0, 401, 0);"
          "INSERT INTO qv_dim_col (dc_obj_key, dc_col_key, dc_col_name, dc_data_type, dc_src_table, dc_src_column, "
          "dc_order) VALUES (1003, 1, 'customer_id', 'integer', 'load_customer', 'customer_id', 1);");

    // The demo Unix host names no host in its SSH command: the client cannot log on.
    const std::string onUnixHost = "ERROR: Failed to logon to host.";
    ExpectRuns(repository, {
                               // The header gives the Unix host as the script's connection.
                               {"demo_host_script", "ScriptExec", "", "-2\r\n" + onUnixHost, "Connected (2)...\r\n"},
                               // An empty script is a script, not a failed read.
                               {"win_script", "ScriptExec", "", "1\r\nScriptExec completed successfully.\r\n",
                                "\r\nScript completed.\r\n"},
                               {"empty_script", "ScriptExec", "", "1\r\nScriptExec completed successfully.\r\n",
                                "\r\nScript completed.\r\n"},
                               {"dim_customer", "Process", "PRIMARY", "-2\r\n" + onUnixHost, "Connected (2)...\r\n"},
                               {"dim_python", "Process", "primary", "-2\r\nUnable to resolve the YVD process.\r\n",
                                "Connected (2)...\r\n"},
                           });

    // A script whose lines cannot be read does not run as an empty one.
    repository.Execute("ALTER TABLE qv_scr_line RENAME TO qv_scr_line_gone;");
    ExpectRuns(repository, {{"win_script", "ScriptExec", "",
                             "-2\r\nUnable to read the text of script win_script for win_script. "
                             "Attempt to find Script code has failed!",
                             "Connected (2)...\r\n"}});
    // Without its header the host script stops before any connection of its own is looked up.
    repository.Execute("DELETE FROM qv_scr_header WHERE sh_obj_key = 1001;");
    ExpectRuns(repository, {{"win_script", "ScriptExec", "",
                             "-2\r\nUnable to read the script header 1001 for win_script. The specified script could "
                             "not be found.",
                             "Connected (2)...\r\n"}});
}

TEST(ExportRunRepositoryTest, AnExportIsReadUpToItsRoad)
{
    RequireTestServers();
    TestRepository repository("run_export");
    // The demo export reads from the load table of the repository's own (Teradata-dialect) database; a copy
    // of it reads from an object on a SQL Server connection; another names no connection.
    repository.Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_work_dir, "
        "dc_db_type_ind) VALUES (1000, 'MsSql', 'D', 'ODBC', 'yvd_pg', '/tmp', 2);"
        "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name, dt_database) VALUES "
        "(1000, 1000, 'mssql', 'sales');"
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
        "(1000, 'mssql_orders', 8, 1000), (1001, 'exp_orders', 13, NULL), (1002, 'exp_orphan', 13, NULL);"
        "INSERT INTO qv_export_tab (et_obj_key, et_table_name, et_short_name, et_type, et_connect_key, "
        "et_file_name, et_file_path, et_file_delimiter) VALUES "
        "(1001, 'exp_orders', 'expord', 'F', 2, 'orders.csv', '/tmp/export', '|'),"
        "(1002, 'exp_orphan', 'exporph', 'F', NULL, 'orphan.csv', '/tmp/export', '|');"
        "INSERT INTO qv_export_col (ec_obj_key, ec_col_key, ec_col_name, ec_src_table, ec_order) VALUES "
        "(1001, 1, 'id', 'mssql_orders', 1);");

    ExpectRuns(
        repository,
        {
            {"exp_customer", "Export", "", "-2\r\nThe object ",
             " (300) resides in Teradata which is not a supported target database"},
            {"exp_orders", "Export", "", "-2\r\nUnable to load the export info for object ", "Connected (2)...\r\n"},
            {"exp_orphan", "Export", "", "-2\r\nNo Source connection defined. \r\n", "Connected (2)...\r\n"},
        });
}
