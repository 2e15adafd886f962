// yvd started as a scheduler starts it, without naming the repository's architecture: the default "32"
// takes the repository connections through the helper beside it.

#include "tests/OdbcShmServer/ShmTestServers.h"
#include "tests/acceptance/YvdProcess.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <signal.h>
#include <sstream>
#include <thread>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST(ShmYvdRunRepositoryTest, TheDefaultArchitectureReachesTheRepositoryThroughTheHelper)
{
    RequireTestServers();
    TestRepository repository("shm_default_arch");
    std::vector<std::string> arguments = RunArguments(repository.DataSource(), "Load_Customer", "Extract");
    const auto architecture = std::find(arguments.begin(), arguments.end(), "--meta-dsn-arch");
    ASSERT_NE(architecture, arguments.end());
    arguments.erase(architecture, architecture + 2);

    const auto folder =
        std::filesystem::path(std::getenv("YVD_TEST_DIR") ? std::getenv("YVD_TEST_DIR") : "/tmp") / "shm-default-arch";
    const YvdOutput run = RunYvd(arguments, folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Connected (2)...\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("Unable to locate")));
    EXPECT_THAT(run.out, Not(HasSubstr("Pw-s3cret")));
    EXPECT_THAT(run.err, Not(HasSubstr("QvOdbcShmServer")));
}

namespace
{
// The process id of the helper that the yvd run of this repository data source started, or 0.
pid_t FindHelperOf(const std::string& dataSource)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = ReadWholeFile(entry.path() / "stat");
        const size_t close = stat.rfind(')');
        if (stat.find("(QvOdbcShmServe") == std::string::npos || close == std::string::npos)
            continue;
        // "pid (comm) state ppid ..."
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        const std::string parentLine = ReadWholeFile("/proc/" + std::to_string(parent) + "/cmdline");
        if (parentLine.find(dataSource) != std::string::npos)
            return static_cast<pid_t>(std::stoi(name));
    }
    return 0;
}
} // namespace

TEST(ShmYvdRunRepositoryTest, AHelperKilledMidExtractEndsTheRunWithAFailure)
{
    RequireTestServers();
    TestRepository repository("shm_killed_helper");
    // A source that yields a row every millisecond, 100 rows per cursor fetch, through the helper (no
    // architecture named).
    const std::string source = repository.AddDataSource("_s", "UseDeclareFetch=1\nFetch=100\n");
    const auto folder =
        std::filesystem::path(std::getenv("YVD_TEST_DIR") ? std::getenv("YVD_TEST_DIR") : "/tmp") / "shm-killed-helper";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    repository.Execute("CREATE VIEW public.slow_rows AS SELECT g AS id, "
                       "(SELECT 'name' FROM pg_sleep(0.001 + g * 0)) AS name, 'city' AS city "
                       "FROM generate_series(1, 100000) g;"
                       "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, "
                       "dc_extract_userid, dc_work_dir, dc_database_id, dc_attributes, dc_db_type_ind) VALUES "
                       "(1000, 'SlowSource', 'O', 'ODBC', '"
                       + source + "', 'postgres', '" + folder.string()
                       + "/', NULL, NULL, 1);"
                         "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name) VALUES "
                         "(1000, 1000, 'plain');"
                         "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES "
                         "(1000, 'lt_slow', 8, 1000);"
                         "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, "
                         "lt_source_table, lt_from_table, lt_source_columns, lt_where_clause, lt_connect_key, "
                         "lt_script_key, lt_procedure_key, lt_transform_ind, lt_load_options) VALUES "
                         "(1000, 'lt_slow', 'sn1000', 'N', 'slow_rows', 'slow_rows', 'id,name,city', '', 1000, 0, "
                         "0, 'N', '');"
                         "INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, "
                         "lc_src_table, lc_src_column, lc_transform_type, lc_transform_code, lc_order) VALUES "
                         "(1000, 1, 'id', 'integer', 'slow_rows', 'id', NULL, NULL, 1),"
                         "(1000, 2, 'name', 'text', 'slow_rows', 'name', NULL, NULL, 2),"
                         "(1000, 3, 'city', 'text', 'slow_rows', 'city', NULL, NULL, 3);");
    std::vector<std::string> arguments = RunArguments(repository.DataSource(), "lt_slow", "Extract", 4);
    const auto architecture = std::find(arguments.begin(), arguments.end(), "--meta-dsn-arch");
    ASSERT_NE(architecture, arguments.end());
    arguments.erase(architecture, architecture + 2);

    const std::filesystem::path dataFile = folder / "zmx_lt_slow_4.dat";
    std::atomic<pid_t> killed{0};
    std::thread killer([&] {
        // Once rows are on their way into the data file.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            std::error_code error;
            if (std::filesystem::exists(dataFile, error))
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                const pid_t helper = FindHelperOf(repository.DataSource());
                if (helper != 0 && ::kill(helper, SIGKILL) == 0)
                    killed = helper;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const YvdOutput run = RunYvd(arguments, folder / "out");
    killer.join();
    ASSERT_NE(killed.load(), 0) << run.out << run.err;
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, ::testing::StartsWith("-2\r\n")) << run.err;
    EXPECT_THAT(run.out, HasSubstr("QvOdbcShmServer32 (process " + std::to_string(killed.load()) + ")"));
    // As with every failed extract, the data file is left incomplete and never reported.
    EXPECT_THAT(run.out, Not(HasSubstr("Extract completed")));
    EXPECT_THAT(run.out, Not(HasSubstr("Data File created")));
}

namespace
{
// A copy of yvd in a folder of its own, with a stand-in helper beside it (none when the script is null).
std::filesystem::path YvdBesideHelper(const std::filesystem::path& folder, const char* helperScript)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "yvd";
    std::filesystem::copy_file(YvdProgram, program);
    if (helperScript)
    {
        std::ofstream(folder / "QvOdbcShmServer32") << helperScript;
        std::filesystem::permissions(folder / "QvOdbcShmServer32", std::filesystem::perms::owner_all);
    }
    return program;
}

// Starts yvd at its default architecture (no "--meta-dsn-arch") beside the stand-in helper; its output goes
// to folder / "out".
pid_t StartBesideHelper(const std::filesystem::path& folder, const char* helperScript)
{
    const std::filesystem::path program = YvdBesideHelper(folder, helperScript);
    std::vector<std::string> argv = {program.string()};
    for (const std::string& argument : RunArguments("yvd_no_such_dsn", "load_customer", "Extract"))
        argv.push_back(argument);
    const auto architecture = std::find(argv.begin(), argv.end(), "--meta-dsn-arch");
    argv.erase(architecture, architecture + 2);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    return StartYvd(argv, environment, folder / "out", program.string());
}

YvdOutput RunBesideHelper(const std::filesystem::path& folder, const char* helperScript)
{
    return FinishYvd(StartBesideHelper(folder, helperScript), folder / "out", ConditionWaitLimit());
}

// The signals of a line of /proc/<pid>/status ("ShdPnd:"); none once the process is gone.
uint64_t SignalLine(pid_t pid, const std::string& line)
{
    std::istringstream status(ReadWholeFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string text; std::getline(status, text);)
        if (text.starts_with(line))
            return std::stoull(text.substr(line.size()), nullptr, 16);
    return 0;
}

bool Holds(uint64_t signals, int signal)
{
    return (signals >> (signal - 1)) & 1;
}

const std::string StoppedByTerm = "-2\r\nThe run was stopped: the process received SIGTERM.\r\n";
constexpr char SilentHelper[] = "#!/bin/sh\nexec sleep 600\n";
} // namespace

// A helper that cannot start, or ends at once, ends the run as a lost connection does: the status and the
// reason on standard output, exit code 0, and no shared-memory names left behind.
TEST(ShmYvdStart, AHelperThatCannotStartOrEndsAtOnceFailsTheRunWithTheReason)
{
    const auto base = TestOutputFolder("shm-start-");
    const std::string lost = "ODBC Connection Error. 08S01. Lost the connection to the ODBC helper: QvOdbcShmServer32 ";
    const struct
    {
        const char* how;
        const char* helper;
        std::vector<std::string> reason;
    } cases[] = {
        {"missing",
         nullptr,
         {"ODBC Connection Error. 08S01. Cannot start the ODBC helper: "
          + (base / "missing" / "QvOdbcShmServer32").string() + " was not found.\r\n"}},
        {"exits", "#!/bin/sh\nexit 1\n", {lost, ") exited with code 1.\r\n"}},
        {"killed", "#!/bin/sh\nkill -9 $$\n", {lost, ") was killed by signal 9 (SIGKILL).\r\n"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        const YvdOutput run = RunBesideHelper(base / c.how, c.helper);
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out, StartsWith("-2\r\n"));
        for (const std::string& part : c.reason)
            EXPECT_THAT(run.out, HasSubstr(part));
        EXPECT_THAT(run.err, Not(HasSubstr("internal error")));
        EXPECT_EQ(Quorvelant::Testing::SharedNamesWith("_" + std::to_string(run.pid) + "_"), 0u);
    }
    std::filesystem::remove_all(base);
}

// A helper that starts but never answers has the registration's limit, then goes as a lost one does.
TEST(ShmYvdStartSlow, AHelperThatNeverAnswersFailsTheRunOnceItsLimitHasPassed)
{
    const auto folder = TestOutputFolder("shm-silent-");
    const YvdOutput run = RunBesideHelper(folder, "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 600\n");
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, StartsWith("-2\r\n")) << run.err;
    const std::string helper = ReadWholeFile(folder / "pid");
    ASSERT_FALSE(helper.empty());
    EXPECT_THAT(run.out, HasSubstr("ODBC Connection Error. 08S01. Lost the connection to the ODBC helper: "
                                   "QvOdbcShmServer32 (process "
                                   + helper.substr(0, helper.find('\n')) + ") did not answer within 30 seconds.\r\n"));
    EXPECT_NE(::kill(std::stoi(helper), 0), 0);
    EXPECT_EQ(Quorvelant::Testing::SharedNamesWith("_" + std::to_string(run.pid) + "_"), 0u);
    std::filesystem::remove_all(folder);
}

// From the process's first statements on (its arguments taken: the password is gone from the process list), a
// stop ends the run with its status line, also before anything of the run exists.
TEST(ShmYvdStart, AStopFromTheFirstMomentsOnEndsTheRunWithItsStatusLine)
{
    const auto folder = TestOutputFolder("shm-early-stop-");
    for (const int delay : {0, 0, 0, 1, 2, 5, 10, 20})
    {
        SCOPED_TRACE(delay);
        const pid_t yvd = StartBesideHelper(folder, SilentHelper);
        ASSERT_GT(yvd, 0);
        // The command line reads empty until the program is loaded.
        const std::string commandLine = "/proc/" + std::to_string(yvd) + "/cmdline";
        const auto taken = [&] {
            const std::string text = ReadWholeFile(commandLine);
            return !text.empty() && text.find("Pw-s3cret") == std::string::npos;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!taken() && std::chrono::steady_clock::now() < deadline)
        {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(yvd, SIGTERM);
        const YvdOutput run = FinishYvd(yvd, folder / "out", std::chrono::seconds(60));
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(StoppedByTerm)) << run.err;
    }
    std::filesystem::remove_all(folder);
}

// A stop while the helper is starting removes the run's channels; a second signal after the first is taken
// changes nothing of what the stop says.
TEST(ShmYvdStart, AStopWhileTheHelperStartsLeavesNoSharedNamesAndNamesTheFirstSignal)
{
    const auto folder = TestOutputFolder("shm-stop-at-start-");
    // A helper that has started but not yet answered.
    const pid_t yvd = StartBesideHelper(folder, "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\nexec sleep 600\n");
    ASSERT_GT(yvd, 0);
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder / "started"); }));
    ::kill(yvd, SIGTERM);
    // Once the first is taken (no longer pending), the others come.
    ASSERT_TRUE(WaitUntil([&] { return !Holds(SignalLine(yvd, "ShdPnd:"), SIGTERM); }));
    ::kill(yvd, SIGHUP);
    ::kill(yvd, SIGINT);
    const YvdOutput run = FinishYvd(yvd, folder / "out", std::chrono::seconds(60));
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, StoppedByTerm.size()), StoppedByTerm) << run.err;
    EXPECT_EQ(Quorvelant::Testing::SharedNamesWith("_" + std::to_string(yvd) + "_"), 0u);
    std::filesystem::remove_all(folder);
}

// A run that never starts a helper clears the names that killed runs left too.
TEST(ShmYvdStart, ARunAtArchitecture64ClearsTheNamesThatKilledRunsLeft)
{
    const std::string stale = Quorvelant::Testing::LeaveNamesOfAKilledCreator();
    const auto folder = TestOutputFolder("shm-start-");
    const YvdOutput run = RunYvd(RunArguments("yvd_no_such_dsn", "load_customer", "Extract"), folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, StartsWith("-2\r\n"));
    EXPECT_EQ(Quorvelant::Testing::SharedNamesWith(stale), 0u);
    std::filesystem::remove_all(folder);
}
