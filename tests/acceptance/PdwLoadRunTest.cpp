// Black-box Load runs of yvd into a Parallel Data Warehouse target: the load script generated from the
// repository, written with its environment and run by a stand-in interpreter named by ComSpec, which keeps
// the script and answers with the output and errors of the case.
#include "YvdProcess.h"

#include "tests/fixtures/repository/TestRepository.h"
#include "tests/loader/SourceDatabase.h"
#include "tests/loader/StandInUtilities.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// Holds a blank and the characters &, ! and %. The tests require it to reach the interpreter only
// through its environment, and require its prefix "Pdw pw" to appear nowhere that is shown.
constexpr const char* TargetPassword = "Pdw pw&!%1";

class PdwLoadRunRepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        folder = std::filesystem::path(std::getenv("YVD_TEST_DIR")) / UniqueName("pdw_run");
        std::filesystem::create_directories(folder / "records");
        standIns = std::make_unique<StandInUtilities>(folder / "records");
        ::setenv("ComSpec", (std::string(StandInFolder) + "/pdw-interpreter").c_str(), 1);
    }
    void TearDown() override
    {
        standIns.reset();
        std::filesystem::remove_all(folder);
    }

    // A Windows file connection (1000), the target connection (1001) with its server, database and
    // staging database, and a file load of sales.csv with a trigger file that carries parameters.
    void Prepare(const TestRepository& repository)
    {
        // The work folder ends with "/", so dc_work_dir carries its separator.
        const std::string work = folder.string() + "/";
        // The values in dc_attributes are length-prefixed: "pdw01" and "stage" are 5 characters
        // long and "64" is 2. DBServer becomes the script's TGT_SERVER default, and lt_trig_prefix
        // becomes its LIKE pattern.
        repository.Execute(
            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid, "
            "dc_extract_pwd, dc_work_dir, dc_database_id, dc_attributes, dc_db_type_ind) VALUES "
            "(1000, 'WinFiles', 'W', 'ODBC', NULL, NULL, NULL, '"
            + work + "', NULL, NULL, NULL), (1001, 'PdwTarget', 'O', 'ODBC', 'pdw_dsn', 'loader', '" + TargetPassword
            + "', '" + work
            + "', 'dwpdw', 'DBServer~=5;pdw01;SSISStageDB~=5;stage;OdbcDsnArch~=2;64;', 11);"
              "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name, dt_database) VALUES "
              "(1001, 1001, 'pdw', 'dwpdw');"
              "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
              "(1000, 'lt_pdw', 8, 1001);"
              "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_connect_key, "
              "lt_script_key, lt_procedure_key, lt_transform_ind, lt_file_name, lt_file_path, lt_trig_name, "
              "lt_trig_path, lt_trig_prefix, lt_file_delimiter, lt_file_wait, lt_wait_action) VALUES "
              "(1000, 'lt_pdw', 'pdw1000', 'F', 1000, 0, 0, 'N', 'sales.csv', 'D:\\in\\', 'sales.trg', 'D:\\in\\', "
              "'lt_pdw', ',', 0, 'E');"
              "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, "
              "lc_src_column, lc_order) VALUES (1000, 1, 'id', 'integer', 'sales', 'id', 1);");
    }

    void Answer(const std::string& output, const std::string& errors)
    {
        std::ofstream(folder / "records" / "answer.out", std::ios::binary) << output;
        std::ofstream(folder / "records" / "answer.err", std::ios::binary) << errors;
    }

    std::filesystem::path folder;
    std::unique_ptr<StandInUtilities> standIns;
};
} // namespace

TEST_F(PdwLoadRunRepositoryTest, TheScriptsOutputReachesTheProtocolAndItsErrorsStandardError)
{
    TestRepository repository("pdw_run");
    Prepare(repository);
    // The two status lines add up to 100 + 50 = 150 rows read and 2 + 0 = 2 rejected. yvd is
    // expected to report that as 150 read and 148 loaded. Its first result line is its own text,
    // not the answer's "Load Completed".
    Answer("1\r\nLoad Completed\r\nLoad of dwpdw.dbo.lt_pdw\r\n"
           "Status: Completed, Total Rows Processed: 100, Total Rows Rejected: 2\r\n"
           "Status: Completed, Total Rows Processed: 50, Total Rows Rejected: 0\r\n",
           "dwloader: 2 rows rejected\r\n");
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_pdw", "Load", 42), folder / "yvd");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("1\r\nLoad completed successfully.")) << run.out;
    EXPECT_THAT(run.out, HasSubstr("Status: Completed, Total Rows Processed: 100, Total Rows Rejected: 2"));
    EXPECT_THAT(run.out, HasSubstr("Load completed. 150 rows read, 148 rows loaded."));
    EXPECT_THAT(run.err, HasSubstr("dwloader: 2 rows rejected\r\n"));

    // The generated script, with the target's values as its defaults and the password only in the
    // environment it inherited.
    const std::string script = standIns->Record("script", "bat");
    // TRIG_FILE joins lt_trig_path and lt_trig_name and is quoted.
    EXPECT_THAT(script, HasSubstr("SET TRIG_FILE=\"D:\\in\\sales.trg\"\r\n"));
    EXPECT_THAT(script, HasSubstr("else SET TGT_SERVER=pdw01\r\n"));
    EXPECT_THAT(script, HasSubstr("like 'lt_pdw[_]%%'"));
    // The password is checked only in the recorded environment. The loop below checks that the
    // script, the arguments and both outputs lack its prefix.
    EXPECT_THAT(standIns->Record("env", "interpreter"), HasSubstr(std::string("ZMX_TGT_PWD=") + TargetPassword));
    for (const std::string& shown : {script, standIns->Record("argv", "interpreter"), run.out, run.err})
        EXPECT_THAT(shown, Not(HasSubstr("Pdw pw")));
}

TEST_F(PdwLoadRunRepositoryTest, AFailedScriptFailsTheRun)
{
    TestRepository repository("pdw_fail");
    Prepare(repository);
    // The "-2" first line is passed through as the run's result. The script's message about the
    // missing trigger file follows it.
    Answer("-2\r\nFile \"D:\\in\\sales.trg\" was not found.\r\n", "");
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "lt_pdw", "Load", 43), folder / "yvd");
    // The process still exits with 0. The failure is carried only by the first line of the output.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\nLoad Failed")) << run.out;
    EXPECT_THAT(run.out, HasSubstr("File \"D:\\in\\sales.trg\" was not found."));
}
