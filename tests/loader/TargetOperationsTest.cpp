/*
 * Checks TargetOperations, which lends ODBC connections by slot for a connection key and takes
 * them back, against the test PostgreSQL server reached through yvd_pg. Borrow wraps GetConnection
 * and yields the slot with its environment, connection and statement handles; ReleaseConnection
 * makes the slot idle again for the same key. The cache reads time from a TickSource that returns
 * the fixture's now, so tests move the clock by adding to it, which drives the idle check and the
 * choice of slot to close. A recording view keeps what the cache reports, and a second fixture
 * adds connection records so that keys above 0 resolve through a CZmxMetaCom reader.
 */
#include "loader/TargetOperations.h"
#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/EmptyViewBase.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxConnection.h"
#include "platform/Environment.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

using Quorvelant::TargetAccess::EmptyViewBase;
using Quorvelant::TargetAccess::RunResult;
using Quorvelant::TargetAccess::TargetOperations;

namespace
{
// The database type the fixtures pass by default; the idle-check test shows that its check
// statement is one PostgreSQL answers.
constexpr int Teradata = 4;

// Keeps every report the cache makes, converted to std::string, so tests compare them with plain
// vectors.
class RecordingView : public EmptyViewBase
{
public:
    // One call of AddErrorLogEntry; the RunResult argument is not kept.
    struct LogEntry
    {
        std::string kind;
        std::string message;
        std::string nativeError;
        std::string driverMessage;
        std::string extra;
    };

    void ReportError(const CString& text) override { errors.push_back(text.str()); }
    void SetStatusText(const CString& text) override { statuses.push_back(text.str()); }
    void AddErrorLogEntry(const CString& kind, const RunResult&, const CString& message, const CString& nativeError,
                          const CString& driverMessage, const CString& extra) override
    {
        // Stores the texts in call order, so entries[0] is the first log entry of a test.
        entries.push_back({kind.str(), message.str(), nativeError.str(), driverMessage.str(), extra.str()});
    }
    void BeginProgress(const CString& text, bool) override { progress.push_back(text.str()); }
    // Counted so that tests can check that progress begun for a connect is ended, also when the
    // connect fails.
    void EndProgress() override { ++progressEnded; }

    std::vector<std::string> errors;
    std::vector<std::string> statuses;
    std::vector<LogEntry> entries;
    std::vector<std::string> progress;
    int progressEnded = 0;
};

// A host that may ask the user, and always asks for another attempt.
class RetryingView : public RecordingView
{
public:
    // Returning true lets the cache put a question to the host when a connect fails.
    bool IsInteractive() const override { return true; }
    int AskYesNo(const CString& question) override
    {
        // Kept so the test can check the exact question and that it was asked only once.
        questions.push_back(question.str());
        return 0;
    }
    int GetRetryLoginTimeout() const override
    {
        // mutable because the method is const; the count shows that the second attempt read the
        // host's timeout once.
        ++retryTimeoutsAsked;
        return 5;
    }

    std::vector<std::string> questions;
    mutable int retryTimeoutsAsked = 0;
};

// The four outputs of GetConnection; slot stays -1 and the handles null unless the call succeeds.
struct Lent
{
    int slot = -1;
    SQLHENV environment = nullptr;
    SQLHDBC connection = nullptr;
    SQLHSTMT statement = nullptr;
};

// Returns nothing when GetConnection fails, in which case the cache's lastError holds the reason.
std::optional<Lent> Borrow(TargetOperations& cache, int connectKey)
{
    Lent lent;
    if (!cache.GetConnection(connectKey, lent.slot, lent.environment, lent.connection, lent.statement))
        return std::nullopt;
    return lent;
}

SQLRETURN Execute(SQLHSTMT statement, const std::string& sql)
{
    // SQLExecDirectA takes a non-const SQLCHAR pointer, hence the const_cast; SQL_NTS has the
    // driver read up to the terminating zero.
    return QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
}

// The single integer a query returns, or nothing when it fails. Leaves the statement as it found it.
std::optional<int> QueryInt(SQLHSTMT statement, const std::string& sql)
{
    // Column 1 is bound as SQL_C_LONG, a 32-bit integer, with the indicator receiving its length
    // or null state.
    SQLINTEGER value = 0;
    SQLLEN indicator = 0;
    std::optional<int> result;
    // SQL_SUCCEEDED accepts SQL_SUCCESS and SQL_SUCCESS_WITH_INFO; a failure at any of the three
    // steps leaves the result empty, so a dead connection shows as no value.
    if (SQL_SUCCEEDED(Execute(statement, sql))
        && SQL_SUCCEEDED(QvOdbc::SQLBindCol(statement, 1, SQL_C_LONG, &value, 0, &indicator))
        && SQL_SUCCEEDED(QvOdbc::SQLFetch(statement)))
        result = value;
    // Closing the cursor lets the same statement run the next query, also after a failed fetch.
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    // Unbinding matters because column 1 is bound to the local value, which ends with this call; a
    // later fetch on the statement would write through a stale address.
    QvOdbc::SQLFreeStmt(statement, SQL_UNBIND);
    return result;
}

std::optional<int> BackendPid(const Lent& lent)
{
    // PostgreSQL's server process id identifies the session, so an equal pid means the same
    // physical connection and a different one means the slot connected anew.
    return QueryInt(lent.statement, "SELECT pg_backend_pid()");
}

// The repository of these tests is the test database, reached as "yvd_pg" with the given database kind.
class TargetOperationsDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // FAIL ends this SetUp at once; the derived fixture checks HasFatalFailure before going
        // on.
        if (!Quorvelant::Platform::GetEnv("YVD_TEST_PGPORT"))
            FAIL() << "YVD_TEST_PGPORT is not set: run the tests through tools/run-tests.sh or source "
                      "tools/test-env.sh first";
        // Every test starts on yvd_pg with type 4, and tests that change the repository do so
        // before they borrow.
        UseRepository("yvd_pg", Teradata);
    }

    static void UseRepository(const char* dataSource, int databaseType)
    {
        // Sets the repository that keys of 0 or less connect to; the failed-connect test switches
        // it after the cache was made and the next borrow reaches the new source, so the cache
        // reads it when it connects.
        SetMetadataConnection(dataSource, "postgres", "", "yvdtest", "public.", "postgres", databaseType, 1);
    }

    // Ends a backend from another connection, as a server restart or a network failure would.
    static void Terminate(const Lent& killer, int pid)
    {
        // The CASE turns the boolean into 1 or 0 so that QueryInt can read it; 1 means the server
        // signalled the backend to end.
        EXPECT_EQ(QueryInt(killer.statement,
                           "SELECT CASE WHEN pg_terminate_backend(" + std::to_string(pid) + ") THEN 1 ELSE 0 END"),
                  1);
    }

    // The next request gets the slot of the first connection again, connected anew.
    static void ExpectReconnected(TargetOperations& cache, const Lent& first, int firstPid)
    {
        // Key 0 is the repository, the same key the first connection was lent for.
        auto again = Borrow(cache, 0);
        ASSERT_TRUE(again) << cache.lastError.str();
        // The same slot is reused, but the pid check below shows its connection was made again.
        EXPECT_EQ(again->slot, first.slot);
        const auto pid = BackendPid(*again);
        ASSERT_TRUE(pid);
        EXPECT_NE(*pid, firstPid);
    }

    RecordingView view;
    // Starts above zero; each test adds to it to simulate time passing between lendings.
    uint32_t now = 5000;
    // Captures this, so the cache sees every later change to now without any real waiting.
    TargetOperations::TickSource clock = [this] { return now; };
};
} // namespace

TEST_F(TargetOperationsDatabaseTest, LendsTheRepositoryConnectionWithAReadyStatement)
{
    TargetOperations cache(view, clock);
    auto first = Borrow(cache, 0);
    ASSERT_TRUE(first) << cache.lastError.str();
    // The statement is lent ready to run a query at once.
    EXPECT_EQ(QueryInt(first->statement, "SELECT 41 + 1"), 42);
    // Connecting shows one progress text naming the data source and its architecture.
    EXPECT_EQ(view.progress, std::vector<std::string>{"Connecting to yvd_pg (64-bit) ..."});
    EXPECT_EQ(view.progressEnded, 1);
    const auto pid = BackendPid(*first);
    // Releasing a lent slot reports success.
    EXPECT_TRUE(cache.ReleaseConnection(first->slot));

    // Every key of 0 or less is the repository: the idle connection is lent again, unchanged.
    auto again = Borrow(cache, -1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->slot, first->slot);
    EXPECT_EQ(BackendPid(*again), pid);
    // No new progress text: the idle connection was reused without connecting.
    EXPECT_EQ(view.progress.size(), 1u);
}

TEST_F(TargetOperationsDatabaseTest, SameKeyTwiceWithoutReleaseGivesTwoConnections)
{
    TargetOperations cache(view, clock);
    auto first = Borrow(cache, 0);
    auto second = Borrow(cache, 0);
    // Both are lent because the first was never released; a lent slot is never lent twice.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->slot, second->slot);
    EXPECT_NE(first->connection, second->connection);
    // Different pids show two sessions on the server, not two handles on one.
    EXPECT_NE(BackendPid(*first), BackendPid(*second));
}

TEST_F(TargetOperationsDatabaseTest, EveryLentSlotStaysWithItsBorrowerWhenTheCacheIsFull)
{
    TargetOperations cache(view, clock);
    std::vector<Lent> lent;
    std::set<int> slots;
    // Each borrow comes 1000 ms after the last, so the lending times of the slots all differ.
    for (int i = 0; i < TargetOperations::SlotCount; ++i)
    {
        now += 1000;
        auto borrowed = Borrow(cache, 0);
        ASSERT_TRUE(borrowed) << i << ": " << cache.lastError.str();
        slots.insert(borrowed->slot);
        lent.push_back(*borrowed);
    }
    // Every slot is a different one, so the cache is full with all slots out.
    EXPECT_EQ(slots.size(), static_cast<size_t>(TargetOperations::SlotCount));

    now += 1000;
    // With every slot lent and none idle, the request fails instead of taking a slot from a
    // borrower.
    EXPECT_FALSE(Borrow(cache, 0));
    EXPECT_FALSE(cache.lastError.IsEmpty());
    // The failure is both stored in lastError and reported to the view with the same text.
    EXPECT_EQ(view.errors.back(), cache.lastError.str());
    // Each borrower's connection still answers, so the failed request closed none of them.
    for (const Lent& borrowed : lent)
        EXPECT_EQ(QueryInt(borrowed.statement, "SELECT 7"), 7) << "slot " << borrowed.slot;

    // A returned slot is what the next request gets.
    cache.ReleaseConnection(lent[4].slot);
    auto next = Borrow(cache, 0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->slot, lent[4].slot);
}

TEST_F(TargetOperationsDatabaseTest, IdleConnectionIsCheckedOnlyAfter301Seconds)
{
    TargetOperations cache(view, clock);
    auto first = Borrow(cache, 0);
    // A second connection, lent at the same time, ends the first one's backend from outside.
    auto killer = Borrow(cache, 0);
    ASSERT_TRUE(first && killer);
    const auto firstPid = BackendPid(*first);
    ASSERT_TRUE(firstPid);
    // Released before being killed, so the cache holds a dead connection as idle.
    cache.ReleaseConnection(first->slot);
    Terminate(*killer, *firstPid);
    cache.ReleaseConnection(killer->slot);

    // Within 301,000 ms nothing is asked of the server: the dead connection is lent as it is.
    now += TargetOperations::IdleCheckMilliseconds - 1;
    // Borrowed before the idle time is reached, so the cache runs no check.
    auto early = Borrow(cache, 0);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->slot, first->slot);
    // The query fails: the connection lent is the dead one.
    EXPECT_FALSE(BackendPid(*early));
    // This release restarts the slot's idle time from the current now.
    cache.ReleaseConnection(early->slot);

    // From 301,000 ms of idleness on, the check finds it dead and the slot reconnects.
    now += TargetOperations::IdleCheckMilliseconds;
    ExpectReconnected(cache, *first, *firstPid);
}

TEST_F(TargetOperationsDatabaseTest, CommunicationLinkFailureFreesTheSlot)
{
    TargetOperations cache(view, clock);
    auto first = Borrow(cache, 0);
    auto killer = Borrow(cache, 0);
    ASSERT_TRUE(first && killer);
    const auto firstPid = BackendPid(*first);
    ASSERT_TRUE(firstPid);
    // Ended while still lent, so no idle check can have seen it.
    Terminate(*killer, *firstPid);

    // The driver tells of the ended session first, then of the lost link.
    EXPECT_FALSE(BackendPid(*first));
    // The second query fails on the lost link, the error this test hands to the cache.
    const SQLRETURN rc = Execute(first->statement, "SELECT 1");
    // True means the error was reported; sqlState then holds the state the driver gave.
    ASSERT_TRUE(cache.ReportOdbcError(first->slot, rc, "Query", "Query failed."));
    // 08S01 is the ODBC communication link failure, the state that frees the slot at once.
    ASSERT_STREQ(cache.sqlState, "08S01");

    // Lent again at once, reconnected, without waiting for the idle check.
    ExpectReconnected(cache, *first, *firstPid);
}

TEST_F(TargetOperationsDatabaseTest, IdleCheckStatementFollowsTheDatabaseType)
{
    // PostgreSQL answers "SELECT 1;" and the catalogue listing, not the DB2 and Oracle check statements: a
    // failing check reconnects a connection that is still alive.
    const struct
    {
        int databaseType;
        bool reconnects;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {6, false}, {7, false}, {8, false}};
    for (const auto& c : cases)
    {
        // Set before the cache is made, so each iteration's cache connects with this type.
        UseRepository("yvd_pg", c.databaseType);
        TargetOperations cache(view, clock);
        auto first = Borrow(cache, 0);
        ASSERT_TRUE(first) << c.databaseType;
        const auto pid = BackendPid(*first);
        cache.ReleaseConnection(first->slot);
        // Exactly one idle period after the release, so the next borrow runs the type's check
        // statement.
        now += TargetOperations::IdleCheckMilliseconds;
        auto again = Borrow(cache, 0);
        ASSERT_TRUE(again) << c.databaseType;
        EXPECT_EQ(again->slot, first->slot);
        // A changed pid means the check failed and the slot reconnected.
        EXPECT_EQ(BackendPid(*again) != pid, c.reconnects) << "database type " << c.databaseType;
    }
}

TEST_F(TargetOperationsDatabaseTest, FailedConnectIsReportedAndLeavesTheSlotFree)
{
    // No such data source exists, so the connect fails in the driver.
    UseRepository("yvd_no_such_source", Teradata);
    TargetOperations cache(view, clock);
    auto failed = Borrow(cache, 0);
    EXPECT_FALSE(failed);
    // The cache's text for a failed connect, followed by the driver's own message.
    const std::string head = "ODBC Tgt Connection failed. The error returned from the odbc connection attempt is:\n ";
    EXPECT_EQ(cache.lastError.str().substr(0, head.size()), head);
    // The driver's message follows the head, so lastError is longer than it.
    EXPECT_GT(cache.lastError.GetLength(), static_cast<int>(head.size()));
    // lastStatus names the step that failed.
    EXPECT_EQ(cache.lastStatus.str(), "Tgt Connect");
    ASSERT_EQ(view.entries.size(), 1u);
    EXPECT_EQ(view.entries[0].kind, "E");
    EXPECT_EQ(view.entries[0].message,
              "ODBC Tgt Connection failed. The error returned from the odbc connection attempt is:\n");
    // Progress begun for the connect is ended even though it failed.
    EXPECT_EQ(view.progressEnded, 1);

    UseRepository("yvd_pg", Teradata);
    auto next = Borrow(cache, 0);
    ASSERT_TRUE(next) << cache.lastError.str();
    // Slot 0, the one the failed connect tried, was left free for the next request.
    EXPECT_EQ(next->slot, 0);
}

TEST_F(TargetOperationsDatabaseTest, InteractiveHostIsAskedOnceBeforeASecondAttempt)
{
    UseRepository("yvd_no_such_source", Teradata);
    RetryingView asking;
    TargetOperations cache(asking, clock);
    EXPECT_FALSE(Borrow(cache, 0));
    // One failed attempt leads to exactly one question.
    EXPECT_EQ(asking.questions, std::vector<std::string>{
                                    "The database appears to not be responding, continue to wait for a connection?"});
    // The retry asked the host once for its timeout.
    EXPECT_EQ(asking.retryTimeoutsAsked, 1);

    // The default host never asks and never retries.
    TargetOperations quiet(view, clock);
    // The default view is not interactive, so nothing is asked.
    EXPECT_FALSE(Borrow(quiet, 0));
    // One log entry for the one failed attempt shows that no second attempt was made.
    EXPECT_EQ(view.entries.size(), 1u);
}

TEST_F(TargetOperationsDatabaseTest, ConnectionKeyWithoutRepositoryReaderFails)
{
    TargetOperations cache(view, clock);
    // No reader is set in this fixture, so key 12 cannot be looked up and the cache fails before
    // connecting.
    EXPECT_FALSE(Borrow(cache, 12));
    EXPECT_EQ(cache.lastError.str(), "Failed to retrieve Connection info.");
    EXPECT_EQ(view.errors, std::vector<std::string>{"Failed to retrieve Connection info."});
    // No progress text: no connect was attempted.
    EXPECT_TRUE(view.progress.empty());
}

TEST_F(TargetOperationsDatabaseTest, ReportOdbcErrorReadsTheSlotDiagnostic)
{
    TargetOperations cache(view, clock);
    auto lent = Borrow(cache, 0);
    ASSERT_TRUE(lent);

    // Success, success with information taken as success, and a disabled check report nothing.
    EXPECT_FALSE(cache.ReportOdbcError(lent->slot, SQL_SUCCESS, "Step", "m"));
    // Success with information is taken as success; its empty status leaves lastStatus at "Step",
    // as checked below.
    EXPECT_FALSE(cache.ReportOdbcError(lent->slot, SQL_SUCCESS_WITH_INFO, "", "m"));
    // enabled = false suppresses the report even for SQL_ERROR, yet lastReturnCode still records
    // SQL_ERROR.
    EXPECT_FALSE(cache.ReportOdbcError(lent->slot, SQL_ERROR, "", "m", {.enabled = false}));
    EXPECT_EQ(cache.lastStatus.str(), "Step");
    EXPECT_EQ(cache.lastReturnCode, SQL_ERROR);
    // None of the three calls reached the view.
    EXPECT_TRUE(view.errors.empty());

    const SQLRETURN rc = Execute(lent->statement, "SELECT * FROM target_cache_no_such_table");
    ASSERT_EQ(rc, SQL_ERROR);
    EXPECT_TRUE(
        cache.ReportOdbcError(lent->slot, rc, "Find table", "Reading failed.", {.releaseOnMissingTable = true}));
    // 42P01 is PostgreSQL's state for an undefined table.
    EXPECT_STREQ(cache.sqlState, "42P01");
    EXPECT_NE(std::string(cache.driverMessage).find("target_cache_no_such_table"), std::string::npos);
    // lastError joins the given message and the driver's message with one blank.
    EXPECT_EQ(cache.lastError.str(), std::string("Reading failed. ") + cache.driverMessage);
    // The status given to the call is shown once.
    EXPECT_EQ(view.statuses, std::vector<std::string>{"Find table"});
    EXPECT_EQ(view.errors, std::vector<std::string>{cache.lastError.str()});
    ASSERT_EQ(view.entries.size(), 1u);
    EXPECT_EQ(view.entries[0].kind, "E");
    EXPECT_EQ(view.entries[0].message, "Reading failed.");
    EXPECT_EQ(view.entries[0].driverMessage, cache.driverMessage);
    // No extra text is logged for this call.
    EXPECT_EQ(view.entries[0].extra, "");

    // Released, not closed (the state is no "S0002"): the same connection is lent next.
    auto again = Borrow(cache, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->slot, lent->slot);
    EXPECT_EQ(again->connection, lent->connection);
}

TEST_F(TargetOperationsDatabaseTest, ConnectionDetailsAskTheDatabaseForWhatTheRecordLacks)
{
    TargetOperations cache(view, clock);
    structZmxConnection record;
    // Key 0, the repository, so any connection the call needs is the cache's own.
    record.connectKey = 0;
    record.odbcSource = "yvd_pg";
    record.databaseType = Teradata;
    record.logins.plainExtractUser = "loader";
    record.logins.plainExtractPassword = "secret";
    // The port is taken from the record as given.
    record.attributes.dbPort = "5432";
    CString server, port, database, user, password;
    // The call returns true only when every detail is filled.
    ASSERT_TRUE(cache.GetConnectionDetails(record, server, port, database, user, password)) << cache.lastError.str();
    // The database name is not in the record, so the call asks the server for it.
    EXPECT_EQ(database.str(), "yvdtest");
    EXPECT_FALSE(server.IsEmpty());
    EXPECT_EQ(port.str(), "5432");
    // User and password come from the record's plain extract login.
    EXPECT_EQ(user.str(), "loader");
    EXPECT_EQ(password.str(), "secret");

    // The borrowed slot went back: it is lent again for the same key.
    auto lent = Borrow(cache, 0);
    ASSERT_TRUE(lent);
    // Slot 0 again: the call released the slot it borrowed.
    EXPECT_EQ(lent->slot, 0);
}

namespace
{
// A fixture repository of the test's own whose connection records 101 to 112 reach the repository
// database itself; record 120 has no data source.
class TargetOperationsRepositoryTest : public TargetOperationsDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base SetUp checks the environment and sets yvd_pg; a fatal failure there ends this
        // SetUp too.
        TargetOperationsDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        // A repository of this test's own, so the rows inserted below meet no other test's.
        repository = std::make_unique<TestRepository>("target_cache");
        // Records 101 to 112 come from generate_series, each pointing at the repository's data
        // source with user postgres and type 4; record 120 has NULL for source and user.
        repository->Execute(
            "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid,"
            " dc_db_type_ind, dc_attributes) SELECT k, 'TARGET_' || k, 'D', 'ODBC', '"
            + repository->DataSource()
            + "', 'postgres', 4, 'OdbcDsnArch~=2;64' FROM generate_series(101, 112) k"
              " UNION ALL SELECT 120, 'NO_SOURCE', 'D', 'ODBC', NULL, NULL, 4, 'OdbcDsnArch~=2;64'");
        // From here keys of 0 or less reach the fixture repository as its own user.
        UseFixtureRepository(TestRepository::User(), Teradata);
        // The reader is made after the switch, and tests set it on the cache as metaCom.
        reader = std::make_unique<CZmxMetaCom>();
    }

    void TearDown() override
    {
        // The reader is dropped before the repository it reads.
        reader.reset();
        repository.reset();
    }

    void UseFixtureRepository(const std::string& user, int databaseType)
    {
        // The schema prefix and user follow TestRepository, so the cache reads the inserted
        // records.
        SetMetadataConnection(repository->DataSource().c_str(), user.c_str(), "", TestRepository::Schema().c_str(),
                              TestRepository::SchemaPrefix().c_str(), user.c_str(), databaseType, 1);
    }

    std::unique_ptr<TestRepository> repository;
    std::unique_ptr<CZmxMetaCom> reader;
};
} // namespace

TEST_F(TargetOperationsRepositoryTest, FullCacheClosesTheIdleSlotLentLongestAgo)
{
    TargetOperations cache(view, clock);
    // With a reader set, keys above 0 are looked up in the inserted records.
    cache.metaCom = reader.get();
    std::vector<Lent> lent;
    std::vector<int> pids;
    // Key 112 lies outside these keys while SlotCount stays under 12, so it finds no cached
    // connection later and must take a slot.
    for (int key = 101; key <= 100 + TargetOperations::SlotCount; ++key)
    {
        // A second between borrows gives each slot a distinct lending time; key 101's slot is the
        // oldest.
        now += 1000;
        auto borrowed = Borrow(cache, key);
        ASSERT_TRUE(borrowed) << key << ": " << cache.lastError.str();
        lent.push_back(*borrowed);
        // A failed pid read is stored as 0, which no backend has.
        pids.push_back(BackendPid(*borrowed).value_or(0));
    }
    // Slot of key 101 was lent longest ago but is still out; key 102's slot is the oldest idle one.
    for (size_t i = 1; i < lent.size(); ++i)
        cache.ReleaseConnection(lent[i].slot);

    now += 1000;
    // No slot is free, so the cache closes one idle slot and connects key 112 in it.
    auto twelfth = Borrow(cache, 112);
    ASSERT_TRUE(twelfth) << cache.lastError.str();
    // Key 102's slot is chosen: key 101's is older but still lent.
    EXPECT_EQ(twelfth->slot, lent[1].slot);
    // A new pid shows key 102's connection was closed and the slot connected anew.
    EXPECT_NE(BackendPid(*twelfth), pids[1]);
    // Key 101's connection, still lent, is untouched.
    EXPECT_EQ(BackendPid(lent[0]), pids[0]);

    // Key 103 is still cached on its own connection; key 102 connects again, in the next oldest slot.
    auto third = Borrow(cache, 103);
    ASSERT_TRUE(third);
    // Key 103 still finds its own idle slot and connection.
    EXPECT_EQ(third->slot, lent[2].slot);
    EXPECT_EQ(BackendPid(*third), pids[2]);
    auto second = Borrow(cache, 102);
    ASSERT_TRUE(second);
    // Key 102 lost its slot, so it takes the next oldest idle one, key 104's, closing that
    // connection.
    EXPECT_EQ(second->slot, lent[3].slot);
}

TEST_F(TargetOperationsRepositoryTest, ConnectionWithoutDataSourceLeavesTheSlotFree)
{
    TargetOperations cache(view, clock);
    cache.metaCom = reader.get();
    // Record 120 exists but has no data source, so no connect is attempted.
    EXPECT_FALSE(Borrow(cache, 120));
    EXPECT_EQ(cache.lastError.str(), "No ODBC connection defined for the target database");
    EXPECT_EQ(view.errors, std::vector<std::string>{"No ODBC connection defined for the target database"});

    // Key 999 has no record at all.
    EXPECT_FALSE(Borrow(cache, 999));
    EXPECT_EQ(cache.lastError.str(), "Failed to retrieve Connection info.");

    auto next = Borrow(cache, 105);
    ASSERT_TRUE(next) << cache.lastError.str();
    // Slot 0 is taken: neither failure kept a slot.
    EXPECT_EQ(next->slot, 0);
}

TEST_F(TargetOperationsRepositoryTest, OracleSessionIdentifierIsSetOncePerConnectionWithItsQuotesDoubled)
{
    // A stand-in for the Oracle package records the identifiers it is given.
    const std::string role = "yvd_o'neil_" + repository->Database();
    // The function records each identifier it is given and returns 0, standing where the package
    // call of type 5 goes.
    repository->Execute("CREATE SCHEMA dbms_session;"
                        "CREATE TABLE dbms_session.calls (identifier text);"
                        "CREATE FUNCTION dbms_session.set_identifier(name text) RETURNS integer LANGUAGE sql AS "
                        "$$ INSERT INTO dbms_session.calls VALUES (name) RETURNING 0 $$;"
                        "CREATE ROLE \""
                        + role + "\" LOGIN SUPERUSER;");
    // Type 5 makes the cache set the session identifier after connecting, here to the login's own
    // name.
    UseFixtureRepository(role, 5);
    {
        // Ending this block ends the cache before the recorded calls are read and the role is
        // dropped.
        TargetOperations cache(view, clock);
        auto lent = Borrow(cache, 0);
        ASSERT_TRUE(lent) << cache.lastError.str();
        // The connection works after the identifier call.
        EXPECT_EQ(QueryInt(lent->statement, "SELECT 3"), 3);
        cache.ReleaseConnection(lent->slot);
        auto again = Borrow(cache, 0);
        ASSERT_TRUE(again);
        // Same slot, lent again without a new connect, so no second identifier call is made.
        EXPECT_EQ(again->slot, lent->slot);
    }
    // The recorded table must yield exactly the role's name, quote included.
    EXPECT_EQ(repository->Query("SELECT identifier FROM dbms_session.calls"), role);
    repository->Execute("DROP ROLE \"" + role + "\"");
}

TEST(TargetOperations, ConnectionDetailsWithoutConnecting)
{
    RecordingView view;
    // No clock is given; none of these calls connects.
    TargetOperations cache(view);
    CString server, port, database, user, password;

    structZmxConnection none;
    // A record without a data source fails before anything else.
    EXPECT_FALSE(cache.GetConnectionDetails(none, server, port, database, user, password));
    EXPECT_EQ(cache.lastError.str(), "No ODBC source string set");

    structZmxConnection hive;
    hive.connectKey = 7;
    hive.odbcSource = "hive_dsn";
    hive.databaseType = 8;
    hive.databaseId = "warehouse";
    // Type 8 with only a source and a database id fails, yet the database is still filled from the
    // id.
    EXPECT_FALSE(cache.GetConnectionDetails(hive, server, port, database, user, password));
    EXPECT_EQ(database.str(), "warehouse");

    structZmxConnection complete = hive;
    complete.databaseType = 2;
    complete.attributes.dbServer = "sqlhost";
    complete.attributes.dbPort = "1433";
    complete.logins.plainExtractUser = "reader";
    // With server, port and user in the record, the details are complete without asking the
    // server.
    EXPECT_TRUE(cache.GetConnectionDetails(complete, server, port, database, user, password));
    EXPECT_EQ(server.str(), "sqlhost");
    EXPECT_EQ(port.str(), "1433");
    EXPECT_EQ(user.str(), "reader");

    // The view saw no progress and no errors: nothing connected and the failures were not reported
    // to it.
    EXPECT_TRUE(view.progress.empty());
    EXPECT_TRUE(view.errors.empty());
}
