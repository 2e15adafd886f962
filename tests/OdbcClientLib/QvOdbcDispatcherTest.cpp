/*
 * Unit tests of QvOdbcDispatcher over one gMock back end: issuing, finding and freeing front
 * handles, how Connect binds a front connection to newly allocated back-end environment and
 * connection handles, replay of pending options, error queries, data-source listing, re-entry from
 * the back end, and the fatal path. The fixture's default actions hand out back-end handles from
 * per-kind counters, so each test can predict which back-end handle a call must reach, while front
 * handles come from one dispatcher counter shared by all kinds. Each connect allocates its own
 * back-end environment, and a disconnect or free of the connection gives both back-end handles
 * back. The tests call dispatcher methods directly, so lookup failures appear as exceptions unless
 * a call is wrapped in Guard.
 */
#include "OdbcClientLib/QvOdbcDispatcher.h"
#include "platform/TextConversion.h"
#include "tests/OdbcClientLib/MockQvOdbcBackEnd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <set>
#include <thread>

namespace Quorvelant::Testing
{
namespace
{
using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::IsNull;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgPointee;
using ::testing::StrictMock;

// Builds a back-end handle from a number, for matching the counted handles.
QvOdbcHandle H(uintptr_t value)
{
    return reinterpret_cast<QvOdbcHandle>(value);
}

// Turns a front handle back into the number the dispatcher issued.
uint64_t Value(SQLHANDLE handle)
{
    return reinterpret_cast<uintptr_t>(handle);
}

// Fixed arrays, so that ConnectW expectations can match these exact addresses.
const SQLWCHAR DataSource[] = {'d', 's', 'n', 0};
const SQLWCHAR User[] = {'u', 0};
const SQLWCHAR Password[] = {'p', 0};

// A dispatcher over one mock back end of architecture 1 that hands out back-end handles counted per kind:
// environments 0xE01, 0xE02, ...; connections 0xC01, ...; statements 0x501, ...
class DispatcherTest : public ::testing::Test
{
protected:
    // NiceMock keeps gMock quiet about calls a test does not expect, so each test spells out only
    // the calls it cares about.
    DispatcherTest()
    {
        auto backEnd = std::make_unique<NiceMock<MockQvOdbcBackEnd>>();
        // Kept after ownership moves into the dispatcher; valid for as long as the dispatcher
        // lives.
        mock = backEnd.get();
        ON_CALL(*mock, GetArchitecture()).WillByDefault(Return(1));
        // Pre-increment makes the first environment 0xE01, the second 0xE02, and so on.
        ON_CALL(*mock, AllocEnv(_)).WillByDefault([this](QvOdbcHandle* out) {
            *out = H(0xE00 + ++environments);
            return SQL_SUCCESS;
        });
        ON_CALL(*mock, AllocConnect(_, _)).WillByDefault([this](QvOdbcHandle, QvOdbcHandle* out) {
            *out = H(0xC00 + ++connections);
            return SQL_SUCCESS;
        });
        ON_CALL(*mock, AllocStmt(_, _)).WillByDefault([this](QvOdbcHandle, QvOdbcHandle* out) {
            *out = H(0x500 + ++statements);
            return SQL_SUCCESS;
        });
        // The dispatcher takes ownership of every registered back end.
        std::vector<std::unique_ptr<IQvOdbcBackEnd>> backEnds;
        backEnds.push_back(std::move(backEnd));
        dispatcher = std::make_unique<QvOdbcDispatcher>(std::move(backEnds));
    }

    // Architecture 1 matches the default GetArchitecture, so this finds the mock.
    SQLRETURN Connect(uint64_t connection, int architecture = 1)
    {
        return dispatcher->Connect(connection, DataSource, User, Password, architecture);
    }

    // Each call binds a new back-end pair: the second connected connection of a test reaches 0xC02
    // under 0xE02.
    uint64_t ConnectedConnection(uint64_t environment)
    {
        const uint64_t connection = dispatcher->AllocConnection(environment);
        EXPECT_EQ(Connect(connection), SQL_SUCCESS);
        return connection;
    }

    uint64_t Statement(uint64_t connection)
    {
        SQLHSTMT statement = SQL_NULL_HSTMT;
        EXPECT_EQ(dispatcher->AllocStatement(connection, &statement), SQL_SUCCESS);
        return Value(statement);
    }

    NiceMock<MockQvOdbcBackEnd>* mock = nullptr;
    std::unique_ptr<QvOdbcDispatcher> dispatcher;
    // Back-end handle counters, independent of the front values the dispatcher issues.
    uintptr_t environments = 0;
    uintptr_t connections = 0;
    uintptr_t statements = 0;
};

// Environment, connection and statement take 1, 2 and 3 from the one counter.
TEST_F(DispatcherTest, IssuesOneCounterFromOneAcrossKindsAndNeverReusesAValue)
{
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = ConnectedConnection(environment);
    const uint64_t statement = Statement(connection);
    EXPECT_EQ(environment, 1u);
    EXPECT_EQ(connection, 2u);
    EXPECT_EQ(statement, 3u);

    // A statement the back end refuses takes no value.
    SQLHSTMT refused = SQL_NULL_HSTMT;
    // This one call fails; later allocations fall back to the default action.
    EXPECT_CALL(*mock, AllocStmt(H(0xC01), _)).WillOnce(Return(SQL_ERROR));
    EXPECT_EQ(dispatcher->AllocStatement(connection, &refused), SQL_ERROR);
    // A refused allocation leaves the out pointer null and uses up no value.
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(dispatcher->FreeStatement(statement, SQL_DROP), SQL_SUCCESS);
    // Value 3 was freed but is not reused, so the next value is 4.
    EXPECT_EQ(dispatcher->AllocEnvironment(), 4u);
    EXPECT_THROW(dispatcher->FindStatement(statement), QvOdbcDispatcher::InvalidHandleException);
}

// Eight threads each allocate 200 environment and connection pairs and record only the connection
// values: 8 × 200 = 1600 values, all of which must differ.
TEST_F(DispatcherTest, IssuesDistinctValuesUnderConcurrentUse)
{
    std::vector<std::vector<uint64_t>> issued(8);
    std::vector<std::thread> threads;
    for (auto& values : issued)
    {
        threads.emplace_back([this, &values] {
            for (int i = 0; i < 200; ++i)
                values.push_back(dispatcher->AllocConnection(dispatcher->AllocEnvironment()));
        });
    }
    for (auto& thread : threads)
        thread.join();
    std::set<uint64_t> distinct;
    for (const auto& values : issued)
        distinct.insert(values.begin(), values.end());
    EXPECT_EQ(distinct.size(), 1600u);
}

TEST(QvOdbcDispatcherInvalidHandle, NamesTheKindAndTheValue)
{
    // Kinds 1, 2 and 3 are named; any other kind is printed as its number.
    const std::pair<int, const char*> cases[] = {
        {1, "Invalid environment handle: 7"},
        {2, "Invalid connection handle: 7"},
        {3, "Invalid statement handle: 7"},
        {9, "Invalid 9 handle: 7"},
    };
    for (const auto& [kind, text] : cases)
        EXPECT_STREQ(QvOdbcDispatcher::InvalidHandleException(kind, 7).what(), text);
    // The value is printed in full as an unsigned 64-bit decimal.
    EXPECT_STREQ(QvOdbcDispatcher::InvalidHandleException(3, UINT64_MAX).what(),
                 "Invalid statement handle: 18446744073709551615");
}

// The direct calls throw; only the Guard frame turns the exception into SQL_INVALID_HANDLE.
TEST_F(DispatcherTest, UnknownHandlesBecomeMinusTwoInTheFrame)
{
    using Invalid = QvOdbcDispatcher::InvalidHandleException;
    const uint64_t environment = dispatcher->AllocEnvironment();
    // 99 was never issued.
    EXPECT_THROW(dispatcher->AllocConnection(99), Invalid);
    EXPECT_THROW(dispatcher->FreeConnection(99), Invalid);
    EXPECT_THROW(dispatcher->Disconnect(99), Invalid);
    EXPECT_THROW(dispatcher->FreeStatement(99, SQL_DROP), Invalid);
    // The value names an environment but the kind says connection, and lookups check the kind.
    EXPECT_THROW(dispatcher->GetErrorA(SQL_HANDLE_DBC, environment, nullptr, nullptr, nullptr, 0, nullptr), Invalid);
    // Kind 4 (SQL_HANDLE_DESC) is not a kind the dispatcher issues.
    EXPECT_THROW(dispatcher->GetDiagnosticW(4, environment, 1, nullptr, nullptr, nullptr, 0, nullptr), Invalid);
    EXPECT_EQ(dispatcher->FreeEnvironment(environment), SQL_SUCCESS);
    // The second free of the same environment.
    EXPECT_EQ(dispatcher->Guard([&] { return dispatcher->FreeEnvironment(environment); }), SQL_INVALID_HANDLE);
}

// Before a connect, SetConnectOption only records the option; Connect allocates the back-end pair,
// replays the options in their original order, then connects.
TEST_F(DispatcherTest, ReplaysPendingOptionsInOrderBetweenAllocationAndConnect)
{
    const uint64_t connection = dispatcher->AllocConnection(dispatcher->AllocEnvironment());
    EXPECT_EQ(dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 30), SQL_SUCCESS);
    EXPECT_EQ(dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 45), SQL_SUCCESS);
    {
        InSequence order;
        EXPECT_CALL(*mock, AllocEnv(_));
        EXPECT_CALL(*mock, AllocConnect(H(0xE01), _));
        EXPECT_CALL(*mock, SetConnectOptionW(H(0xC01), SQL_LOGIN_TIMEOUT, 30u)).WillOnce(Return(SQL_SUCCESS));
        EXPECT_CALL(*mock, SetConnectOptionW(H(0xC01), SQL_LOGIN_TIMEOUT, 45u)).WillOnce(Return(SQL_SUCCESS));
        EXPECT_CALL(*mock, ConnectW(H(0xC01), DataSource, User, Password)).WillOnce(Return(SQL_SUCCESS));
    }
    EXPECT_EQ(Connect(connection), SQL_SUCCESS);

    // Once connected, an option goes to the back end at once.
    EXPECT_CALL(*mock, SetConnectOptionW(H(0xC01), SQL_LOGIN_TIMEOUT, 60u)).WillOnce(Return(SQL_SUCCESS_WITH_INFO));
    // Once connected, the option goes straight to the back end, and its code, here
    // SQL_SUCCESS_WITH_INFO, comes back unchanged.
    EXPECT_EQ(dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 60), SQL_SUCCESS_WITH_INFO);
}

// Replay stops at the first failing option: the rest are not sent, no connect is tried, and
// Connect returns that option's code.
TEST_F(DispatcherTest, AFailedReplayEndsTheConnectWithItsCode)
{
    const uint64_t connection = dispatcher->AllocConnection(dispatcher->AllocEnvironment());
    dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 30);
    dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 45);
    EXPECT_CALL(*mock, SetConnectOptionW(_, _, 30u)).WillOnce(Return(SQL_ERROR));
    EXPECT_CALL(*mock, SetConnectOptionW(_, _, 45u)).Times(0);
    EXPECT_CALL(*mock, ConnectW(_, _, _, _)).Times(0);
    EXPECT_EQ(Connect(connection), SQL_ERROR);

    // The failure's records stay readable on the connection.
    EXPECT_CALL(*mock, ErrorA(IsNull(), H(0xC01), IsNull(), _, _, _, 10, _)).WillOnce(Return(SQL_SUCCESS));
    // The failed attempt's back-end connection 0xC01 is kept, so its records can still be read.
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_DBC, connection, nullptr, nullptr, nullptr, 10, nullptr), SQL_SUCCESS);
}

// A failed connect leaves the handle unconnected: its back-end handles stay only for the diagnostics and are
// freed by the next disconnect, free or connect of that handle.
TEST_F(DispatcherTest, AFailedConnectLeavesTheHandleUnconnectedWithItsDiagnostics)
{
    // A failed ConnectW leaves the front connection without a back end, yet its back-end handles
    // stay for the diagnostics.
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = dispatcher->AllocConnection(environment);
    EXPECT_CALL(*mock, ConnectW(H(0xC01), _, _, _)).WillOnce(Return(SQL_ERROR));
    EXPECT_EQ(Connect(connection), SQL_ERROR);

    // A null backEnd marks an unconnected handle.
    EXPECT_EQ(dispatcher->FindConnection(connection).backEnd, nullptr);
    SQLHSTMT statement = SQL_NULL_HSTMT;
    EXPECT_THROW(
        {
            try
            {
                dispatcher->AllocStatement(connection, &statement);
            }
            catch (const std::logic_error& error)
            {
                // The dispatcher reports this as a logic error, which the front functions' frame
                // makes fatal.
                EXPECT_STREQ(error.what(), "Attempting to allocate a statement on an unconnected handle");
                throw;
            }
        },
        std::logic_error);
    // The diagnostic query still reaches the kept back-end connection 0xC01.
    EXPECT_CALL(*mock, GetDiagRecW(SQL_HANDLE_DBC, H(0xC01), 1, _, _, _, 256, _)).WillOnce(Return(SQL_SUCCESS));
    EXPECT_EQ(dispatcher->GetDiagnosticW(SQL_HANDLE_DBC, connection, 1, nullptr, nullptr, nullptr, 256, nullptr),
              SQL_SUCCESS);

    // Connecting again first gives back the failed attempt's handles.
    {
        // Reconnecting first frees the previous attempt's connection and then its environment,
        // then binds 0xC02 under 0xE02.
        InSequence order;
        EXPECT_CALL(*mock, FreeConnect(H(0xC01)));
        EXPECT_CALL(*mock, FreeEnv(H(0xE01)));
        EXPECT_CALL(*mock, ConnectW(H(0xC02), _, _, _)).WillOnce(Return(SQL_ERROR));
        // A disconnect of an unconnected handle answers 0 and frees them without asking the back end.
        EXPECT_CALL(*mock, FreeConnect(H(0xC02)));
        EXPECT_CALL(*mock, FreeEnv(H(0xE02)));
    }
    // A handle whose connect failed was never connected, so no back-end Disconnect is sent.
    EXPECT_CALL(*mock, Disconnect(_)).Times(0);
    EXPECT_EQ(Connect(connection), SQL_ERROR);
    EXPECT_EQ(dispatcher->Disconnect(connection), SQL_SUCCESS);
    // After the disconnect freed the kept handles, no records remain.
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_DBC, connection, nullptr, nullptr, nullptr, 0, nullptr), SQL_NO_DATA);
    EXPECT_EQ(dispatcher->FreeEnvironment(environment), SQL_SUCCESS);
}

// Freeing the front connection also frees the kept back-end environment, after the connection.
TEST_F(DispatcherTest, FreeingAConnectionWhoseConnectFailedFreesItsBackEndEnvironmentToo)
{
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = dispatcher->AllocConnection(environment);
    EXPECT_CALL(*mock, ConnectW(_, _, _, _)).WillOnce(Return(SQL_ERROR));
    Connect(connection);
    InSequence order;
    EXPECT_CALL(*mock, FreeConnect(H(0xC01))).WillOnce(Return(SQL_SUCCESS));
    EXPECT_CALL(*mock, FreeEnv(H(0xE01)));
    EXPECT_EQ(dispatcher->FreeConnection(connection), SQL_SUCCESS);
    EXPECT_EQ(dispatcher->FreeEnvironment(environment), SQL_SUCCESS);
}

// Two connections under one environment handle: each disconnect frees exactly its own back-end environment.
TEST_F(DispatcherTest, ConnectionsUnderOneEnvironmentKeepTheirOwnBackEndEnvironments)
{
    // Both connections share front environment 1 but bind back-end environments 0xE01 and 0xE02.
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t first = ConnectedConnection(environment);
    const uint64_t second = ConnectedConnection(environment);

    EXPECT_CALL(*mock, FreeConnect(H(0xC01)));
    EXPECT_CALL(*mock, FreeEnv(H(0xE01)));
    EXPECT_CALL(*mock, FreeEnv(H(0xE02))).Times(0);
    // Only the first connection's back-end pair is freed; the second's environment stays.
    EXPECT_EQ(dispatcher->Disconnect(first), SQL_SUCCESS);
    ::testing::Mock::VerifyAndClearExpectations(mock);

    // The environment's error query reaches the back-end environment still in use.
    EXPECT_CALL(*mock, ErrorA(H(0xE02), IsNull(), IsNull(), _, _, _, _, _)).WillOnce(Return(SQL_SUCCESS));
    // The environment's error query goes to the back-end environment that is still in use, 0xE02.
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_ENV, environment, nullptr, nullptr, nullptr, 0, nullptr), SQL_SUCCESS);
    // ... and the environment cannot be freed under a live connection.
    EXPECT_CALL(*mock, FreeEnv(_)).Times(0);
    // Freeing an environment under a live connection answers SQL_ERROR and frees nothing.
    EXPECT_EQ(dispatcher->FreeEnvironment(environment), SQL_ERROR);
    ::testing::Mock::VerifyAndClearExpectations(mock);

    EXPECT_CALL(*mock, FreeEnv(H(0xE02)));
    EXPECT_EQ(dispatcher->Disconnect(second), SQL_SUCCESS);
    // With no back-end environment left, the query answers SQL_NO_DATA.
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_ENV, environment, nullptr, nullptr, nullptr, 0, nullptr), SQL_NO_DATA);
    EXPECT_EQ(dispatcher->FreeEnvironment(environment), SQL_SUCCESS);
}

// Back-end statements are counted 0x501, 0x502 and 0x503, so the statement on the other connection
// is 0x503.
TEST_F(DispatcherTest, DisconnectDropsTheConnectionsStatementsOnly)
{
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = ConnectedConnection(environment);
    const uint64_t other = ConnectedConnection(environment);
    const uint64_t first = Statement(connection);
    const uint64_t second = Statement(connection);
    const uint64_t kept = Statement(other);

    EXPECT_CALL(*mock, Disconnect(H(0xC01))).WillOnce(Return(SQL_SUCCESS_WITH_INFO));
    // The back end's own result is returned, and only this connection's statements are dropped.
    EXPECT_EQ(dispatcher->Disconnect(connection), SQL_SUCCESS_WITH_INFO);
    EXPECT_THROW(dispatcher->FindStatement(first), QvOdbcDispatcher::InvalidHandleException);
    EXPECT_THROW(dispatcher->FindStatement(second), QvOdbcDispatcher::InvalidHandleException);
    EXPECT_EQ(dispatcher->FindStatement(kept).handle, H(0x503));
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_DBC, connection, nullptr, nullptr, nullptr, 0, nullptr), SQL_NO_DATA);
    // The handle is now unconnected, so a second disconnect simply succeeds.
    EXPECT_EQ(dispatcher->Disconnect(connection), SQL_SUCCESS);

    // The handle can be connected again.
    EXPECT_EQ(Connect(connection), SQL_SUCCESS);
    // Reconnecting binds a new back-end pair, the third connection 0xC03.
    EXPECT_EQ(dispatcher->FindConnection(connection).handle, H(0xC03));
}

// A refused back-end Disconnect returns its code and leaves the front handles and back-end handles
// exactly as they were.
TEST_F(DispatcherTest, AFailedDisconnectKeepsTheConnectionAndItsStatements)
{
    const uint64_t connection = ConnectedConnection(dispatcher->AllocEnvironment());
    const uint64_t statement = Statement(connection);
    EXPECT_CALL(*mock, Disconnect(H(0xC01))).WillOnce(Return(SQL_ERROR));
    EXPECT_CALL(*mock, FreeConnect(_)).Times(0);
    EXPECT_CALL(*mock, FreeEnv(_)).Times(0);
    EXPECT_EQ(dispatcher->Disconnect(connection), SQL_ERROR);
    EXPECT_EQ(dispatcher->FindStatement(statement).handle, H(0x501));
    EXPECT_EQ(dispatcher->FindConnection(connection).handle, H(0xC01));
}

// Every answer of FreeConnect except SQL_ERROR counts as freed: the front handle goes away and the
// back-end environment is freed; after SQL_ERROR both remain.
TEST_F(DispatcherTest, FreeConnectionKeepsTheHandleOnlyWhenTheBackEndRefuses)
{
    const std::pair<SQLRETURN, bool> cases[] = {
        {SQL_SUCCESS, true}, {SQL_SUCCESS_WITH_INFO, true}, {SQL_INVALID_HANDLE, true}, {SQL_ERROR, false}};
    const uint64_t environment = dispatcher->AllocEnvironment();
    for (const auto& [result, freed] : cases)
    {
        const uint64_t connection = ConnectedConnection(environment);
        const QvOdbcHandle backEndConnection = dispatcher->FindConnection(connection).handle;
        EXPECT_CALL(*mock, FreeConnect(backEndConnection)).WillOnce(Return(result));
        EXPECT_CALL(*mock, FreeEnv(_)).Times(freed ? 1 : 0);
        EXPECT_EQ(dispatcher->FreeConnection(connection), result);
        if (freed)
            EXPECT_THROW(dispatcher->FindConnection(connection), QvOdbcDispatcher::InvalidHandleException);
        else
            EXPECT_EQ(dispatcher->FindConnection(connection).handle, backEndConnection);
        ::testing::Mock::VerifyAndClearExpectations(mock);
    }

    // An unconnected handle is freed without the back end.
    const uint64_t unconnected = dispatcher->AllocConnection(environment);
    EXPECT_CALL(*mock, FreeConnect(_)).Times(0);
    // With no back end bound, FreeConnection succeeds without calling FreeConnect.
    EXPECT_EQ(dispatcher->FreeConnection(unconnected), SQL_SUCCESS);
    // The same value freed twice is no longer known.
    EXPECT_THROW(dispatcher->FreeConnection(unconnected), QvOdbcDispatcher::InvalidHandleException);
}

// Only SQL_DROP can release the front statement, and only if the back end answers anything other
// than SQL_ERROR; the other options always keep it.
TEST_F(DispatcherTest, FreeStatementDropsOnlyWithDropAndABackEndThatLetsGo)
{
    const std::tuple<SQLUSMALLINT, SQLRETURN, bool> cases[] = {
        {SQL_CLOSE, SQL_SUCCESS, false},      {SQL_UNBIND, SQL_SUCCESS, false}, {SQL_RESET_PARAMS, SQL_SUCCESS, false},
        {SQL_DROP, SQL_ERROR, false},         {SQL_DROP, SQL_SUCCESS, true},    {SQL_DROP, SQL_SUCCESS_WITH_INFO, true},
        {SQL_DROP, SQL_INVALID_HANDLE, true},
    };
    const uint64_t connection = ConnectedConnection(dispatcher->AllocEnvironment());
    for (const auto& [option, result, freed] : cases)
    {
        const uint64_t statement = Statement(connection);
        const QvOdbcHandle backEndStatement = dispatcher->FindStatement(statement).handle;
        EXPECT_CALL(*mock, FreeStmt(backEndStatement, option)).WillOnce(Return(result));
        EXPECT_EQ(dispatcher->FreeStatement(statement, option), result);
        if (freed)
            EXPECT_THROW(dispatcher->FindStatement(statement), QvOdbcDispatcher::InvalidHandleException);
        else
            EXPECT_EQ(dispatcher->FindStatement(statement).handle, backEndStatement);
    }
}

// When the back-end environment cannot be allocated, Connect throws, and the message carries the
// back end's code (SQL_ERROR is -1).
TEST_F(DispatcherTest, ConnectFailuresBeforeTheBinding)
{
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = dispatcher->AllocConnection(environment);

    EXPECT_CALL(*mock, AllocEnv(_)).WillOnce(Return(SQL_ERROR));
    try
    {
        Connect(connection);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Unable to allocate back end environment handle: -1");
    }

    // A refused connection allocation is returned and gives the new back-end environment back.
    EXPECT_CALL(*mock, AllocEnv(_)).WillOnce(DoAll(SetArgPointee<0>(H(0xEEE)), Return(SQL_SUCCESS)));
    // A refused back-end connection allocation returns that code after the new back-end
    // environment is given back.
    EXPECT_CALL(*mock, AllocConnect(H(0xEEE), _)).WillOnce(Return(SQL_INVALID_HANDLE));
    EXPECT_CALL(*mock, FreeEnv(H(0xEEE)));
    EXPECT_EQ(Connect(connection), SQL_INVALID_HANDLE);
    // The refused connect leaves the handle unconnected.
    EXPECT_EQ(dispatcher->FindConnection(connection).backEnd, nullptr);

    try
    {
        // No back end reports architecture 0.
        Connect(connection, 0);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "No such back end available with that architecture");
    }
    EXPECT_THROW(dispatcher->FindBackEnd(2), std::runtime_error);
    // FindBackEnd returns the registered instance itself.
    EXPECT_EQ(&dispatcher->FindBackEnd(1), mock);
}

// A back end whose helper cannot start fails its allocations with handles that still carry the reason: the
// connect fails as a refused login does, not the process.
TEST_F(DispatcherTest, AnAllocationThatFailsWithAHandleFailsTheConnectWithItsDiagnostics)
{
    // The environment's allocation fails with a handle, or it works and the connection's fails with one.
    for (const SQLRETURN environmentResult : {SQL_ERROR, SQL_SUCCESS})
    {
        // Each round uses new front handles, so the rounds do not share state.
        const uint64_t environment = dispatcher->AllocEnvironment();
        const uint64_t connection = dispatcher->AllocConnection(environment);
        ASSERT_EQ(dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 30), SQL_SUCCESS);
        // The allocation writes 0xEEE even when it reports SQL_ERROR, and the dispatcher keeps
        // that handle.
        EXPECT_CALL(*mock, AllocEnv(_)).WillOnce(DoAll(SetArgPointee<0>(H(0xEEE)), Return(environmentResult)));
        // The connection allocation also writes its handle 0xCCC while failing.
        EXPECT_CALL(*mock, AllocConnect(H(0xEEE), _)).WillOnce(DoAll(SetArgPointee<1>(H(0xCCC)), Return(SQL_ERROR)));
        // Neither the pending login timeout nor the connect is sent once an allocation has failed.
        EXPECT_CALL(*mock, SetConnectOptionW(_, _, _)).Times(0);
        EXPECT_CALL(*mock, ConnectW(_, _, _, _)).Times(0);
        // Under Guard the connect ends with SQL_ERROR, not through the fatal path.
        EXPECT_EQ(dispatcher->Guard([&] { return Connect(connection); }), SQL_ERROR);

        // The error query reaches the kept failed connection 0xCCC.
        EXPECT_CALL(*mock, ErrorA(IsNull(), H(0xCCC), IsNull(), _, _, _, 100, _)).WillOnce(Return(SQL_SUCCESS));
        EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_DBC, connection, nullptr, nullptr, nullptr, 100, nullptr),
                  SQL_SUCCESS);
        {
            InSequence order;
            // Disconnect frees the kept pair in order and answers SQL_SUCCESS even though both
            // back-end frees report SQL_ERROR.
            EXPECT_CALL(*mock, FreeConnect(H(0xCCC))).WillOnce(Return(SQL_ERROR));
            EXPECT_CALL(*mock, FreeEnv(H(0xEEE))).WillOnce(Return(SQL_ERROR));
        }
        EXPECT_EQ(dispatcher->Disconnect(connection), SQL_SUCCESS);
        EXPECT_EQ(dispatcher->FreeConnection(connection), SQL_SUCCESS);
        EXPECT_EQ(dispatcher->FreeEnvironment(environment), SQL_SUCCESS);
        ::testing::Mock::VerifyAndClearExpectations(mock);
    }
}

// The front environment is freed before the connect, so the new back-end pair cannot be bound to
// it: both are freed, no connect is sent, and Guard turns the failure into SQL_INVALID_HANDLE.
TEST_F(DispatcherTest, ABindingThatFailsGivesBothNewBackEndHandlesBack)
{
    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = dispatcher->AllocConnection(environment);
    // An environment whose only connection is unconnected can be freed.
    ASSERT_EQ(dispatcher->FreeEnvironment(environment), SQL_SUCCESS);
    EXPECT_CALL(*mock, FreeConnect(H(0xC01)));
    EXPECT_CALL(*mock, FreeEnv(H(0xE01)));
    EXPECT_CALL(*mock, ConnectW(_, _, _, _)).Times(0);
    EXPECT_EQ(dispatcher->Guard([&] { return Connect(connection); }), SQL_INVALID_HANDLE);
}

// Connecting a live connection answers SQL_ERROR without allocating anything and keeps its
// back-end connection 0xC01.
TEST_F(DispatcherTest, ConnectingALiveConnectionAgainIsRefused)
{
    const uint64_t connection = ConnectedConnection(dispatcher->AllocEnvironment());
    EXPECT_CALL(*mock, AllocEnv(_)).Times(0);
    EXPECT_EQ(Connect(connection), SQL_ERROR);
    EXPECT_EQ(dispatcher->FindConnection(connection).handle, H(0xC01));
}

TEST_F(DispatcherTest, ErrorQueriesPutTheBackEndHandleInItsKindsPosition)
{
    const uint64_t environment = dispatcher->AllocEnvironment();
    // A new environment has no back-end handle, so the back end is not asked.
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_ENV, environment, nullptr, nullptr, nullptr, 0, nullptr), SQL_NO_DATA);
    const uint64_t connection = ConnectedConnection(environment);
    const uint64_t statement = Statement(connection);

    // The statement's back-end handle goes in the third position and the other two are null.
    EXPECT_CALL(*mock, ErrorA(IsNull(), IsNull(), H(0x501), _, _, _, 100, _)).WillOnce(Return(SQL_SUCCESS));
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_STMT, statement, nullptr, nullptr, nullptr, 100, nullptr), SQL_SUCCESS);
    EXPECT_CALL(*mock, ErrorW(H(0xE01), IsNull(), IsNull(), _, _, _, 50, _)).WillOnce(Return(SQL_NO_DATA));
    // Record number -1 routes the query to ErrorW, while the record number 2 below goes to
    // GetDiagRecW with the same number.
    EXPECT_EQ(dispatcher->GetDiagnosticW(SQL_HANDLE_ENV, environment, -1, nullptr, nullptr, nullptr, 50, nullptr),
              SQL_NO_DATA);
    EXPECT_CALL(*mock, GetDiagRecW(SQL_HANDLE_STMT, H(0x501), 2, _, _, _, 64, _)).WillOnce(Return(SQL_SUCCESS));
    EXPECT_EQ(dispatcher->GetDiagnosticW(SQL_HANDLE_STMT, statement, 2, nullptr, nullptr, nullptr, 64, nullptr),
              SQL_SUCCESS);
}

// Listing allocates its own back-end environment (0xE01), fetches the first entry and then the
// next ones until an answer is not a success, with 1024-unit buffers, then frees the environment.
TEST_F(DispatcherTest, ListsDataSourcesFirstThenNextAndFreesItsEnvironment)
{
    auto answer = [](const char* name, const char* description) {
        return [=](QvOdbcHandle, SQLUSMALLINT, SQLWCHAR* nameBuffer, SQLSMALLINT, SQLSMALLINT*,
                   SQLWCHAR* descriptionBuffer, SQLSMALLINT, SQLSMALLINT*) {
            // Copies the terminating zero too (i runs up to strlen inclusive).
            for (size_t i = 0; i <= strlen(name); ++i)
                nameBuffer[i] = static_cast<SQLWCHAR>(name[i]);
            for (size_t i = 0; i <= strlen(description); ++i)
                descriptionBuffer[i] = static_cast<SQLWCHAR>(description[i]);
            return SQL_SUCCESS;
        };
    };
    {
        InSequence order;
        EXPECT_CALL(*mock, DataSourcesW(H(0xE01), SQL_FETCH_FIRST, _, 1024, _, _, 1024, _))
            .WillOnce(answer("first", "the first one"));
        EXPECT_CALL(*mock, DataSourcesW(H(0xE01), SQL_FETCH_NEXT, _, 1024, _, _, 1024, _))
            .WillOnce(answer("second", ""))
            .WillOnce(Return(SQL_NO_DATA));
        EXPECT_CALL(*mock, FreeEnv(H(0xE01)));
    }
    const auto sources = dispatcher->ListDataSources(1);
    const std::vector<std::pair<std::wstring, std::wstring>> expected = {{L"first", L"the first one"},
                                                                         {L"second", L""}};
    EXPECT_EQ(sources, expected);
    // Architecture 0 has no back end, so listing throws.
    EXPECT_THROW(dispatcher->ListDataSources(0), std::runtime_error);
}

// The back end fills all 1024 units with no terminator and reports truncation; the dispatcher
// keeps the entry but reads at most 1023 units.
TEST_F(DispatcherTest, ListingStaysInsideBuffersTheBackEndFillsCompletely)
{
    EXPECT_CALL(*mock, DataSourcesW(_, SQL_FETCH_FIRST, _, _, _, _, _, _))
        .WillOnce([](QvOdbcHandle, SQLUSMALLINT, SQLWCHAR* name, SQLSMALLINT length, SQLSMALLINT*,
                     SQLWCHAR* description, SQLSMALLINT, SQLSMALLINT*) {
            std::fill(name, name + length, SQLWCHAR{'n'});
            description[0] = 0;
            return SQL_SUCCESS_WITH_INFO;
        });
    EXPECT_CALL(*mock, DataSourcesW(_, SQL_FETCH_NEXT, _, _, _, _, _, _)).WillOnce(Return(SQL_NO_DATA));
    const auto sources = dispatcher->ListDataSources(1);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].first, std::wstring(1023, L'n'));
}

// Listing, unlike Connect, answers an empty list when no back-end environment can be allocated.
TEST_F(DispatcherTest, ListingIsEmptyWhenNoEnvironmentCanBeHad)
{
    EXPECT_CALL(*mock, AllocEnv(_)).WillOnce(Return(SQL_ERROR));
    EXPECT_CALL(*mock, DataSourcesW(_, _, _, _, _, _, _, _)).Times(0);
    EXPECT_TRUE(dispatcher->ListDataSources(1).empty());
}

// GetMaxRowSize needs a connected handle, forwards its second argument to the connection's back
// end, and throws an invalid-handle error for an unknown value.
TEST_F(DispatcherTest, MaxRowSizeComesFromTheConnectionsBackEnd)
{
    const uint64_t connection = dispatcher->AllocConnection(dispatcher->AllocEnvironment());
    try
    {
        dispatcher->GetMaxRowSize(connection, 3);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Attempting to get max row size on an unconnected handle");
    }
    // The default actions make this connect succeed; the result is not checked.
    Connect(connection);
    EXPECT_CALL(*mock, GetMaxRowSize(3)).WillOnce(Return(std::optional<size_t>(4096)));
    EXPECT_EQ(dispatcher->GetMaxRowSize(connection, 3), std::optional<size_t>(4096));
    EXPECT_THROW(dispatcher->GetMaxRowSize(12345, 3), QvOdbcDispatcher::InvalidHandleException);
}

// The back end may call into the bridge again (the helper server does): the lock must be free meanwhile.
TEST_F(DispatcherTest, NoBackEndCallRunsUnderTheLock)
{
    // Re-enters the dispatcher from inside each listed back-end call; the test only completes if
    // no lock taken by the outer call is still held at that point.
    auto reenter = [this](auto... /*arguments*/) {
        dispatcher->AllocEnvironment();
        return SQL_SUCCESS;
    };
    ON_CALL(*mock, ConnectW(_, _, _, _)).WillByDefault(reenter);
    ON_CALL(*mock, SetConnectOptionW(_, _, _)).WillByDefault(reenter);
    ON_CALL(*mock, FreeStmt(_, _)).WillByDefault(reenter);
    ON_CALL(*mock, Disconnect(_)).WillByDefault(reenter);
    ON_CALL(*mock, FreeConnect(_)).WillByDefault(reenter);
    ON_CALL(*mock, FreeEnv(_)).WillByDefault(reenter);
    ON_CALL(*mock, ErrorA(_, _, _, _, _, _, _, _)).WillByDefault(reenter);

    const uint64_t environment = dispatcher->AllocEnvironment();
    const uint64_t connection = dispatcher->AllocConnection(environment);
    dispatcher->SetConnectOption(connection, SQL_LOGIN_TIMEOUT, 5);
    EXPECT_EQ(Connect(connection), SQL_SUCCESS);
    EXPECT_EQ(dispatcher->FreeStatement(Statement(connection), SQL_DROP), SQL_SUCCESS);
    EXPECT_EQ(dispatcher->GetErrorA(SQL_HANDLE_DBC, connection, nullptr, nullptr, nullptr, 0, nullptr), SQL_SUCCESS);
    EXPECT_EQ(dispatcher->Disconnect(connection), SQL_SUCCESS);
    EXPECT_EQ(dispatcher->FreeConnection(connection), SQL_SUCCESS);
}

// Fatal path: the handler sees the whole text once, then standard error gets it, then the process aborts.
class FatalErrorTest : public ::testing::Test
{
protected:
    // No back end is needed to reach the fatal path.
    static std::unique_ptr<QvOdbcDispatcher> MakeDispatcher()
    {
        return std::make_unique<QvOdbcDispatcher>(std::vector<std::unique_ptr<IQvOdbcBackEnd>>{});
    }
    static void WithHandler(QvOdbcDispatcher& dispatcher)
    {
        // The tags let the expected text tell the handler's copy apart from the one written to
        // standard error afterwards.
        dispatcher.SetFatalErrorHandler([](const std::wstring& text) {
            std::fprintf(stderr, "<handler>%s</handler>\n", Platform::WideToUtf8(text).c_str());
        });
    }
};

// The fixed lead text the fatal path puts before every reason.
constexpr const char* Lead = "An internal error has occurred and this application will exit.\n\n";

TEST_F(FatalErrorTest, HandlerThenStandardErrorThenAbort)
{
    // Non-ASCII UTF-8 bytes must come through the wide handler text and back unchanged.
    const std::string text = std::string(Lead) + "broken \xC3\xA4";
    EXPECT_EXIT(
        {
            auto dispatcher = MakeDispatcher();
            WithHandler(*dispatcher);
            dispatcher->RaiseFatalError(std::make_exception_ptr(std::runtime_error("broken \xC3\xA4")));
        },
        ::testing::KilledBySignal(SIGABRT), "^<handler>" + text + "</handler>\n" + text + "\n$");
}

TEST_F(FatalErrorTest, WithoutHandlerOnlyStandardErrorGetsTheText)
{
    // An exception that is not a std::exception gives the reason "Unknown exception".
    EXPECT_EXIT(MakeDispatcher()->RaiseFatalError(std::make_exception_ptr(42)), ::testing::KilledBySignal(SIGABRT),
                "^" + std::string(Lead) + "Unknown exception\n$");
}

TEST_F(FatalErrorTest, TheFrameMakesAnyOtherExceptionFatal)
{
    // The frame maps invalid handles to a code; a failed precondition is any other exception, so
    // it becomes fatal.
    EXPECT_EXIT(
        {
            auto dispatcher = MakeDispatcher();
            dispatcher->Guard([&]() -> SQLRETURN {
                // The second argument is the source position that the fatal text reports.
                QvOdbcDispatcher::CheckPrecondition(false, 269);
                return SQL_SUCCESS;
            });
        },
        ::testing::KilledBySignal(SIGABRT), "Precondition failed at OdbcClientLib/QvOdbcDispatcher.cpp:269\n$");
}
} // namespace
} // namespace Quorvelant::Testing
