// The real helper executable, started from the folder of this test (the folder of yvd), serving through the
// driver manager against the test servers; its start, its end and its restart.

#include "OdbcClientLib/QvOdbcShmBackEnd.h"
#include "OdbcClientLib/QvOdbcShmBufferClient.h"
#include "OdbcClientLib/QvOdbcShmProcess.h"
#include "platform/Environment.h"
#include "platform/HelperProcess.h"
#include "platform/TextConversion.h"
#include "tests/OdbcClientLib/OdbcBridgeFixture.h"
#include "tests/OdbcShmServer/ShmTestServers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Quorvelant;
using namespace Quorvelant::Testing;

namespace
{
// Gone, or a zombie nobody has reaped yet (a container's first process may not reap).
bool ProcessEnded(uint32_t processId)
{
    // Reads the process's stat line, whose state letter follows the last ')' and a space; rfind is
    // used because the command name inside the parentheses may itself hold ')'. An unreadable file
    // means the process is gone.
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const size_t close = line.rfind(')');
    // Counts as ended only when the state letter is 'Z'; a short or malformed line reports the
    // process as still running.
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

bool WaitUntilEnded(uint32_t processId)
{
    // Polls up to 100 times at 50 ms, so it gives the process about five seconds to end before the
    // final check.
    for (int i = 0; i < 100 && !ProcessEnded(processId); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return ProcessEnded(processId);
}

// Starts helpers as the default factory does and remembers their process ids.
class RecordingFactory : public IShmServerFactory
{
public:
    // The vectors are the caller's and must outlive this factory, which the back end owns; the
    // tests declare them before the back end for that reason. The folder is passed to
    // ProcessFactory, where an empty one stands for its default.
    explicit RecordingFactory(std::vector<uint32_t>& started, std::string folder = {},
                              std::vector<std::wstring>* names = nullptr)
        : started(started), names(names), factory(std::move(folder))
    {
    }
    bool IsAvailable(Architecture architecture) override { return factory.IsAvailable(architecture); }
    std::unique_ptr<IShmServer> Create(Architecture architecture, const std::wstring& name) override
    {
        auto server = factory.Create(architecture, name);
        // The cast takes each server the wrapped ProcessFactory makes to be a Process, so its id
        // can be recorded in order of start.
        started.push_back(static_cast<Process&>(*server).ProcessId());
        // Names are recorded only when a vector was given; the silent-helper test compares them
        // with the stub's command line.
        if (names)
            names->push_back(name);
        return server;
    }

private:
    std::vector<uint32_t>& started;
    std::vector<std::wstring>* names;
    ProcessFactory factory;
};

// An environment, a connection and a statement through a shared-memory back end.
struct Session
{
    Session(IQvOdbcBackEnd& backEnd, const std::wstring& dataSource, const std::wstring& user = L"postgres",
            const std::wstring& password = L"")
        : backEnd(backEnd)
    {
        // Allocation failures are recorded with EXPECT, not ASSERT, because a constructor cannot
        // return early the way ASSERT needs; the tests check connected instead.
        EXPECT_TRUE(SQL_SUCCEEDED(backEnd.AllocEnv(&environment)));
        EXPECT_TRUE(SQL_SUCCEEDED(backEnd.AllocConnect(environment, &connection)));
        connected = backEnd.ConnectW(connection, Platform::WideToSqlW(dataSource).c_str(),
                                     Platform::WideToSqlW(user).c_str(), Platform::WideToSqlW(password).c_str());
        // A statement is allocated only after a successful connect, so statement stays null
        // otherwise and the destructor skips it.
        if (SQL_SUCCEEDED(connected))
        {
            EXPECT_TRUE(SQL_SUCCEEDED(backEnd.AllocStmt(connection, &statement)));
        }
    }
    // Frees in reverse order of allocation. Calls on handles of a lost helper return errors, which
    // are ignored here; only an exception is turned into a test failure, since it must not leave a
    // destructor.
    ~Session()
    {
        try
        {
            // A test that has already dropped the statement sets it to null so the drop is not
            // sent twice.
            if (statement)
                backEnd.FreeStmt(statement, SQL_DROP);
            backEnd.Disconnect(connection);
            backEnd.FreeConnect(connection);
            backEnd.FreeEnv(environment);
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << "closing the session: " << error.what();
        }
    }
    SQLRETURN Execute(const std::wstring& sql)
    {
        Platform::SqlWString text = Platform::WideToSqlW(sql);
        return backEnd.ExecDirectW(statement, text.data(), SQL_NTS);
    }
    std::string Diagnostic()
    {
        // Five characters of SQLSTATE plus the terminator; the message is limited to 512 wide
        // characters.
        SQLWCHAR state[6] = {};
        SQLWCHAR message[512] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // An empty string stands for "no diagnostic", which keeps failure messages in ASSERT
        // output short.
        if (!SQL_SUCCEEDED(backEnd.GetDiagRecW(SQL_HANDLE_STMT, statement, 1, state, &native, message, 512, &length)))
            return {};
        return Platform::SqlWToUtf8(state) + " " + Platform::SqlWToUtf8(message);
    }

    IQvOdbcBackEnd& backEnd;
    QvOdbcHandle environment = nullptr;
    QvOdbcHandle connection = nullptr;
    QvOdbcHandle statement = nullptr;
    SQLRETURN connected = SQL_ERROR;
};

class ShmHelperDatabaseTest : public ::testing::TestWithParam<const wchar_t*>
{
protected:
    void SetUp() override { ASSERT_TRUE(TestServersAreUp()); }
    // Chooses between the PostgreSQL and SQLite forms of the same SQL, since the two test data
    // sources differ in dialect.
    bool Postgres() const { return std::wstring(GetParam()) == L"yvd_pg"; }
};
} // namespace

TEST(ShmServerProcessTest, TheHelperOfAnArchitectureIsFoundBesideTheExecutable)
{
    EXPECT_EQ(MakeShmServerPath("/opt/yvd", Architecture32), "/opt/yvd/QvOdbcShmServer32");
    EXPECT_EQ(MakeShmServerPath("/opt/yvd", Architecture64), "/opt/yvd/QvOdbcShmServer64");
    // An architecture value outside the enumeration falls back to the 32-bit helper's name.
    EXPECT_EQ(MakeShmServerPath("/opt/yvd", static_cast<Architecture>(7)), "/opt/yvd/QvOdbcShmServer32");
    // Without a folder the factory looks beside the test executable, where the build places both
    // helpers.
    EXPECT_TRUE(ProcessFactory().IsAvailable(Architecture32));
    EXPECT_TRUE(ProcessFactory().IsAvailable(Architecture64));

    const auto folder = std::filesystem::temp_directory_path() / ("shm-process-" + std::to_string(::getpid()));
    // A directory with the helper's name is not an executable, so neither architecture counts as
    // available.
    std::filesystem::create_directories(folder / "QvOdbcShmServer32");
    EXPECT_FALSE(ProcessFactory(folder.string()).IsAvailable(Architecture32));
    EXPECT_FALSE(ProcessFactory(folder.string()).IsAvailable(Architecture64));
    // After removal nothing exists at that path, which is what the back end below tries to start.
    std::filesystem::remove_all(folder);

    // A missing executable fails the first allocation, which says where it was looked for; nothing is kept, so
    // a later one tries again.
    QvOdbcShmBackEnd backEnd(Architecture32, std::make_unique<ProcessFactory>(folder.string()));
    // Two rounds show that a failed start is not remembered: each allocation tries again and
    // reports the same path.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        QvOdbcHandle environment = nullptr;
        EXPECT_EQ(backEnd.AllocEnv(&environment), SQL_ERROR);
        SQLCHAR message[300] = {};
        EXPECT_EQ(
            backEnd.GetDiagRecA(SQL_HANDLE_ENV, environment, 1, nullptr, nullptr, message, sizeof message, nullptr),
            SQL_SUCCESS);
        EXPECT_EQ(reinterpret_cast<char*>(message),
                  "Cannot start the ODBC helper: " + (folder / "QvOdbcShmServer32").string() + " was not found.");
    }
}

TEST(ShmServerProcessTest, AHelperThatNeverAnswersIsEndedNotOrphaned)
{
    const auto folder = std::filesystem::temp_directory_path() / ("shm-silent-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream script(folder / "QvOdbcShmServer32");
        // The stub writes its arguments beside itself, then uses exec so that sleep keeps the
        // process id the factory recorded and never answers.
        script << "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/arguments\"\nexec sleep 600\n";
    }
    // owner_all includes the execute bit, so the factory treats the stub as a runnable helper.
    std::filesystem::permissions(folder / "QvOdbcShmServer32", std::filesystem::perms::owner_all);
    std::vector<uint32_t> started;
    std::vector<std::wstring> names;
    {
        // The 300 ms limit is the answer timeout that the diagnostic below must quote.
        QvOdbcShmBackEnd backEnd(Architecture32, std::make_unique<RecordingFactory>(started, folder.string(), &names),
                                 std::chrono::milliseconds(300));
        // The call fails as one on a lost helper does, naming the helper and the limit.
        QvOdbcHandle environment = nullptr;
        EXPECT_EQ(backEnd.AllocEnv(&environment), SQL_ERROR);
        ASSERT_EQ(started.size(), 1u);
        SQLCHAR state[6] = {};
        SQLCHAR message[300] = {};
        EXPECT_EQ(backEnd.GetDiagRecA(SQL_HANDLE_ENV, environment, 1, state, nullptr, message, sizeof message, nullptr),
                  SQL_SUCCESS);
        EXPECT_STREQ(reinterpret_cast<char*>(state), "08S01");
        EXPECT_EQ(reinterpret_cast<char*>(message),
                  "Lost the connection to the ODBC helper: QvOdbcShmServer32 (process " + std::to_string(started[0])
                      + ") did not answer within 300 milliseconds.");
        // Checked at once, without waiting: the failed call has already ended the stub, or left it
        // a zombie.
        EXPECT_TRUE(ProcessEnded(started[0]));
        // No thread-event names of this process may remain after the failed start.
        EXPECT_EQ(SharedNamesWith("QvOdbcShmThreadEvent_" + std::to_string(::getpid()) + "_"), 0u);
        // Its only argument is the management channel's name. A busy machine may end the stub before it
        // wrote what it was given; when it did write, that is the name.
        ASSERT_EQ(names.size(), 1u);
        const std::string name = Quorvelant::Platform::WideToUtf8(names[0]);
        // The channel name carries this process's id and a number, so names stay apart across
        // processes and channels.
        EXPECT_THAT(name, ::testing::MatchesRegex("ThreadManagementChannel_" + std::to_string(::getpid()) + "_[0-9]+"));
        if (std::filesystem::exists(folder / "arguments"))
        {
            std::string arguments;
            std::getline(std::ifstream(folder / "arguments"), arguments);
            // An empty line means the stub was ended while writing, which the comment above
            // allows.
            if (!arguments.empty())
            {
                EXPECT_EQ(arguments, name);
            }
        }
        // The next request tries a new helper, which the back end's end takes along.
        EXPECT_EQ(backEnd.AllocEnv(&environment), SQL_ERROR);
        // A second helper was started for the retry; it is still running until the back end is
        // destroyed at the closing brace.
        ASSERT_EQ(started.size(), 2u);
    }
    // The second helper must end after the back end that started it goes out of scope.
    EXPECT_TRUE(WaitUntilEnded(started[1]));
    // Nothing shared named with this process's id may remain once the back end is gone.
    EXPECT_EQ(SharedNamesWith("_" + std::to_string(::getpid()) + "_"), 0u);
    std::filesystem::remove_all(folder);
}

TEST_P(ShmHelperDatabaseTest, ReadsManyRowsInBatches)
{
    QvOdbcShmBackEnd backEnd(Architecture32);
    Session session(backEnd, GetParam());
    ASSERT_TRUE(SQL_SUCCEEDED(session.connected));
    // Both queries produce 20,000 rows, numbered 1 to 20000, with a non-ASCII character in the
    // text, so fetching needs many batches and a wide-character conversion.
    const std::wstring sql = Postgres()
                                 ? L"SELECT n, 'row ' || n || ' ü' FROM generate_series(1, 20000) AS n ORDER BY n"
                                 : L"WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 20000) "
                                   L"SELECT n, 'row ' || n || ' ü' FROM s";
    ASSERT_TRUE(SQL_SUCCEEDED(session.Execute(sql))) << session.Diagnostic();
    SQLINTEGER number = 0;
    // Thirty-two wide characters are more than the longest text, "row 20000 ü" with 11, so no row
    // is truncated.
    SQLWCHAR text[32] = {};
    SQLLEN textLength = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(backEnd.BindCol(session.statement, 1, SQL_C_LONG, &number, 0, nullptr)));
    ASSERT_TRUE(SQL_SUCCEEDED(backEnd.BindCol(session.statement, 2, SQL_C_WCHAR, text, sizeof text, &textLength)));
    int64_t rows = 0;
    int64_t sum = 0;
    SQLRETURN result;
    // Any result other than SQL_SUCCESS ends the loop, so a truncated row would stop it early and
    // fail the checks below.
    while ((result = backEnd.Fetch(session.statement)) == SQL_SUCCESS)
    {
        ++rows;
        sum += number;
        if (number == 12345)
        {
            EXPECT_EQ(Platform::SqlWToWide(text), L"row 12345 ü");
            // The indicator counts bytes: 11 wide characters of two bytes each give 22.
            EXPECT_EQ(textLength, 22);
        }
    }
    EXPECT_EQ(result, SQL_NO_DATA);
    EXPECT_EQ(rows, 20000);
    // The numbers 1 to 20000 add up to 20000 × 20001 / 2 = 200,010,000; a lost or repeated row
    // would change the sum.
    EXPECT_EQ(sum, int64_t{20000} * 20001 / 2);
}

TEST_P(ShmHelperDatabaseTest, TruncationAndErrorsKeepTheirDiagnostics)
{
    QvOdbcShmBackEnd backEnd(Architecture32);
    Session session(backEnd, GetParam());
    ASSERT_TRUE(SQL_SUCCEEDED(session.connected));
    ASSERT_TRUE(SQL_SUCCEEDED(session.Execute(L"SELECT 'a rather long text' UNION ALL SELECT 'short'")));
    char cut[7];
    SQLLEN length = 0;
    ASSERT_TRUE(SQL_SUCCEEDED(backEnd.BindCol(session.statement, 1, SQL_C_CHAR, cut, sizeof cut, &length)));
    // Without ORDER BY the rows may come in either order; 'short' fits the 7-byte buffer and
    // succeeds, so a second fetch reaches the long text.
    SQLRETURN first = backEnd.Fetch(session.statement);
    // The row that was cut answers with information, and the state is still there to read.
    if (first == SQL_SUCCESS)
        first = backEnd.Fetch(session.statement);
    ASSERT_EQ(first, SQL_SUCCESS_WITH_INFO);
    EXPECT_STREQ(cut, "a rath");
    // The 18 characters of 'a rather long text' are reported even though only six fit, leaving "a
    // rath" and the terminator in the 7-byte buffer.
    EXPECT_EQ(length, 18);
    EXPECT_EQ(session.Diagnostic().substr(0, 5), "01004");
    // Closing the cursor and unbinding keep the next execution from writing into the local buffer
    // cut.
    ASSERT_EQ(backEnd.FreeStmt(session.statement, SQL_CLOSE), SQL_SUCCESS);
    ASSERT_EQ(backEnd.FreeStmt(session.statement, SQL_UNBIND), SQL_SUCCESS);

    // The error text from the database must survive the trip back through the helper.
    EXPECT_EQ(session.Execute(L"SELECT * FROM shm_no_such_table"), SQL_ERROR);
    EXPECT_NE(session.Diagnostic().find("shm_no_such_table"), std::string::npos) << session.Diagnostic();
}

TEST_P(ShmHelperDatabaseTest, KilledHelperFailsTheCallAndItsHandlesAndANewOneServes)
{
    std::vector<uint32_t> started;
    QvOdbcShmBackEnd backEnd(Architecture32, std::make_unique<RecordingFactory>(started));
    {
        Session session(backEnd, GetParam());
        ASSERT_TRUE(SQL_SUCCEEDED(session.connected));
        ASSERT_EQ(started.size(), 1u);
        const uint32_t helper = started[0];
        // Both statements outlast the killer's 500 ms: pg_sleep waits 30 seconds, and the
        // unbounded recursion in SQLite never ends on its own.
        const std::wstring slow = Postgres() ? L"SELECT pg_sleep(30)"
                                             : L"WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s) "
                                               L"SELECT count(*) FROM s";
        // Kills the helper from another thread while the main thread is blocked in the slow call.
        std::thread killer([helper] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ::kill(static_cast<pid_t>(helper), SIGKILL);
        });
        const auto before = std::chrono::steady_clock::now();
        // SQLite runs the statement at its first fetch.
        SQLRETURN result = session.Execute(slow);
        if (SQL_SUCCEEDED(result))
            result = backEnd.Fetch(session.statement);
        EXPECT_EQ(result, SQL_ERROR);
        killer.join();
        // Returning well before the statement would end shows that the call noticed the helper's
        // death and did not wait for the query.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
        EXPECT_TRUE(WaitUntilEnded(helper));
        SQLCHAR state[6] = {};
        SQLCHAR message[300] = {};
        SQLSMALLINT length = 0;
        EXPECT_EQ(backEnd.GetDiagRecA(SQL_HANDLE_STMT, session.statement, 1, state, nullptr, message, sizeof message,
                                      &length),
                  SQL_SUCCESS);
        EXPECT_STREQ(reinterpret_cast<char*>(state), "08S01");
        // The diagnostic names the helper, its process id and the signal that ended it.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(message)),
                  "Lost the connection to the ODBC helper: QvOdbcShmServer32 (process " + std::to_string(helper)
                      + ") was killed by signal 9 (SIGKILL).");
        // Cleanup on the lost handles fails without ending the process.
        EXPECT_EQ(backEnd.FreeStmt(session.statement, SQL_DROP), SQL_ERROR);
        EXPECT_EQ(backEnd.Disconnect(session.connection), SQL_ERROR);
        // Already dropped on the back end's side, so the Session destructor must not send the drop
        // again.
        session.statement = nullptr;
    }
    // The same back end serves a new session, and the factory records that it started a second
    // helper for it.
    Session again(backEnd, GetParam());
    ASSERT_TRUE(SQL_SUCCEEDED(again.connected));
    EXPECT_TRUE(SQL_SUCCEEDED(again.Execute(L"SELECT 1")));
    EXPECT_EQ(started.size(), 2u);
}

// Test names drop the four-character "yvd_" prefix, giving "pg" and "sqlite".
INSTANTIATE_TEST_SUITE_P(Databases, ShmHelperDatabaseTest, ::testing::Values(L"yvd_pg", L"yvd_sqlite"),
                         [](const auto& info) { return Platform::WideToUtf8(info.param).substr(4); });

TEST(ShmHelperPasswordDatabaseTest, APasswordLoginWorksThroughTheHelper)
{
    ASSERT_TRUE(TestServersAreUp());
    const auto user = Platform::GetEnv("YVD_TEST_PASSWORD_USER");
    const auto password = Platform::GetEnv("YVD_TEST_PASSWORD");
    // The login comes from the environment, so a run without it fails here with a hint.
    ASSERT_TRUE(user && password) << "tools/test-env.sh sets the password login";
    QvOdbcShmBackEnd backEnd(Architecture32);
    Session right(backEnd, L"yvd_pg", Platform::Utf8ToWide(*user), Platform::Utf8ToWide(*password));
    EXPECT_TRUE(SQL_SUCCEEDED(right.connected));
    // Once the helper holds them, the channels have no names left that anyone could open.
    const std::string ours = "_" + std::to_string(::getpid()) + "_";
    // Any entry in /dev/shm containing this process's id would be a channel that others could
    // still open by name.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
        EXPECT_EQ(entry.path().filename().string().find(ours), std::string::npos) << entry.path();
    // A wrong password over the same back end must fail the connect, not fall back to the earlier
    // login.
    Session wrong(backEnd, L"yvd_pg", Platform::Utf8ToWide(*user), L"not the password");
    EXPECT_EQ(wrong.connected, SQL_ERROR);
}

// Run as a child process by the test below: starts a helper, reports its process id and waits to be killed.
TEST(ShmHelperChildDatabaseTest, StartsAHelperAndWaits)
{
    const auto pidFile = Platform::GetEnv("YVD_SHM_CHILD_PIDFILE");
    // Runs only when the parent test sets the pid file variable; otherwise a normal test run skips
    // it.
    if (!pidFile)
        GTEST_SKIP() << "only run as the child of HelperEndsWithItsClient";
    std::vector<uint32_t> started;
    QvOdbcShmBackEnd backEnd(Architecture32, std::make_unique<RecordingFactory>(started));
    QvOdbcHandle environment = nullptr;
    ASSERT_TRUE(SQL_SUCCEEDED(backEnd.AllocEnv(&environment)));
    {
        // Writing to a temporary name and renaming lets the parent see the file only once the id
        // is complete.
        std::ofstream out(*pidFile + ".part");
        out << started.at(0);
    }
    std::filesystem::rename(*pidFile + ".part", *pidFile);
    // Waits long enough for the parent to end it; the helper it started is still running
    // meanwhile.
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

TEST(ShmHelperProcessLifeTest, HelperEndsWithItsClient)
{
    const auto pidFile = std::filesystem::temp_directory_path() / ("shm-child-" + std::to_string(::getpid()));
    std::filesystem::remove(pidFile);
    // Set only while the child starts, so the child inherits it and later tests here do not.
    Platform::SetEnv("YVD_SHM_CHILD_PIDFILE", pidFile.string());
    auto child = std::make_unique<Platform::HelperProcess>(
        Platform::HelperProcess::ExecutablePath(),
        std::vector<std::string>{"OdbcShmServer_tests",
                                 "--gtest_filter=ShmHelperChildDatabaseTest.StartsAHelperAndWaits"});
    Platform::UnsetEnv("YVD_SHM_CHILD_PIDFILE");
    // Waits up to 200 × 50 ms, ten seconds, for the child to start its helper and publish the id.
    for (int i = 0; i < 200 && !std::filesystem::exists(pidFile); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(pidFile)) << "the child did not start a helper";
    uint32_t helper = 0;
    std::ifstream(pidFile) >> helper;
    std::filesystem::remove(pidFile);
    // Zero means the id could not be read from the file.
    ASSERT_NE(helper, 0u);
    // The helper must be running before its client ends, or the check after the reset would prove
    // nothing.
    EXPECT_FALSE(ProcessEnded(helper));
    // The client dies without a word on any channel: the helper goes too.
    child.reset();
    EXPECT_TRUE(WaitUntilEnded(helper));
}

TEST(ShmHelperProcessLifeTest, AForkedChildStartsHelpersOfItsOwn)
{
    // The parent's starter thread does not exist in a forked child.
    Platform::HelperProcess("/bin/true", {"true"});
    // The death test runs its body in a forked child; a HelperProcess must start there and the
    // child exit with code 0.
    EXPECT_EXIT(
        {
            Platform::HelperProcess child("/bin/true", {"true"});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ShmHelperProcessLifeTest, AForkedChildThatEndsLeavesItsParentsHelperRunning)
{
    // Sleeps 30 seconds, longer than the test, so it is running unless something ended it.
    auto helper = std::make_unique<Platform::HelperProcess>("/bin/sleep", std::vector<std::string>{"sleep", "30"});
    // The child ends normally, destroying its inherited copy as a static object would at exit.
    EXPECT_EXIT(
        {
            helper.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Time enough for a kill to take effect.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The forked child's destruction of its copy must not have ended the parent's helper.
    EXPECT_FALSE(helper->HasEnded());
}
