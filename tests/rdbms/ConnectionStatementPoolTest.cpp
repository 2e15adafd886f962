/*
 * Tests the connection-and-statement pool against fake connections and a mocked environment. The
 * pool hands out move-only leases. Each lease holds one connection and statement pair and gives it
 * back when destroyed or assigned over. Released pairs are reused last-in first-out, and only for
 * the exact same data source, user, password and architecture; otherwise the environment's Connect
 * makes a new pair. The tests check the capacity bound, the exhaustion error, the in-use and free
 * counts, moves, and the cases of a failed connect and of zero capacity.
 */
#include "rdbms/ConnectionStatementPool.h"

#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant::Rdbms;
using testing::_;
using testing::Return;

namespace
{
// Does nothing and returns neutral results, so statements only serve as identities to compare
// between leases.
class FakeStatement : public IStatement
{
public:
    StatementResult Execute(const std::wstring&) override { return StatementResult::Success; }
    int GetResultColumnCount() override { return 0; }
    StatementResult Fetch() override { return StatementResult::NoData; }
    SQLRETURN CloseCursor() override { return SQL_SUCCESS; }
    std::vector<DiagnosticRecord> GetDiagnostics() const override { return {}; }
    ErrorInfo GetErrorInfo() override { return {}; }
    std::unique_ptr<int> GetRowCount() override { return nullptr; }
    const std::shared_ptr<IConnection>& GetConnection() const override { return connection; }
    void BindColumns(const std::vector<ColumnBinding>&) override {}
    void BindParameters(const std::vector<ParameterBinding>&) override {}
    SQLRETURN ResetParameters() noexcept override { return SQL_SUCCESS; }
    void SetTraceCallback(std::function<void(const std::wstring&)>) override {}

    std::shared_ptr<IConnection> connection;
};

// Records the key it was made with, so a test can tell which Acquire arguments led to a new
// connection.
class FakeConnection : public IConnection
{
public:
    explicit FakeConnection(std::wstring login) : login(std::move(login)) {}
    std::shared_ptr<IStatement> CreateStatement() override { return std::make_shared<FakeStatement>(); }
    std::vector<DiagnosticRecord> GetDiagnostics() const override { return {}; }
    const std::shared_ptr<IEnvironment>& GetEnvironment() const override { return environment; }
    std::vector<int> GetDatabaseTypes() override { return {}; }
    std::wstring GetDriverName() override { return L""; }
    std::wstring GetDriverVersion() override { return L""; }
    std::wstring GetDatabaseName() override { return L""; }
    std::wstring GetDbmsName() override { return L""; }
    std::wstring GetDbmsVersion() override { return L""; }
    std::wstring GetServerName() override { return L""; }

    std::wstring login;
    std::shared_ptr<IEnvironment> environment;
};

class MockEnvironment : public IEnvironment
{
public:
    MockEnvironment()
    {
        // By default every Connect builds a FakeConnection whose login joins all four arguments
        // with slashes, e.g. "repo/loader/secret/1" for the fixture's defaults.
        ON_CALL(*this, Connect(_, _, _, _))
            .WillByDefault(
                [](const std::wstring& dsn, const std::wstring& user, const std::wstring& password, int architecture) {
                    return std::make_shared<FakeConnection>(dsn + L"/" + user + L"/" + password + L"/"
                                                            + std::to_wstring(architecture));
                });
    }
    MOCK_METHOD(std::shared_ptr<IConnection>, Connect,
                (const std::wstring&, const std::wstring&, const std::wstring&, int), (override));
    MOCK_METHOD(bool, IsStatementPoolExhausted, (), (const, override));
    MOCK_METHOD(ConnectionStatementLease, AcquireStatement,
                (const std::wstring&, const std::wstring&, const std::wstring&, int), (override));
    MOCK_METHOD(std::vector<DiagnosticRecord>, GetDiagnostics, (), (const, override));
};

struct PoolTest : testing::Test
{
    // NiceMock keeps calls with no expectation set, such as those to the other environment
    // methods, from producing warnings.
    std::shared_ptr<testing::NiceMock<MockEnvironment>> environment =
        std::make_shared<testing::NiceMock<MockEnvironment>>();

    // Sends the same password and architecture on every call, so only the data source and user can
    // vary between leases.
    ConnectionStatementLease Acquire(const std::shared_ptr<ConnectionStatementPool>& pool,
                                     const std::wstring& dsn = L"repo", const std::wstring& user = L"loader")
    {
        return pool->Acquire(dsn, user, L"secret", 1);
    }
};

// Returns the runtime_error message, or "no exception" when the call returns normally, so every
// outcome can be compared as a string.
std::string RuntimeErrorOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    return "no exception";
}
} // namespace

TEST_F(PoolTest, BoundedByCapacityAndReusesTheReleasedPair)
{
    const auto pool = MakeConnectionStatementPool(environment, 10);
    // Exactly ten connects: one per slot, and none for the reuse further down.
    EXPECT_CALL(*environment, Connect(_, _, _, _)).Times(10);
    std::vector<ConnectionStatementLease> leases;
    for (int i = 0; i < 10; ++i)
        leases.push_back(Acquire(pool));
    for (size_t i = 0; i < leases.size(); ++i)
    {
        EXPECT_EQ(leases[i].GetPool(), pool);
        // Compares each lease with every earlier one, so all ten pairs are distinct.
        for (size_t k = 0; k < i; ++k)
            EXPECT_FALSE(leases[i].IsSamePair(leases[k]));
    }
    EXPECT_TRUE(pool->IsExhausted());
    EXPECT_EQ(RuntimeErrorOf([&] { Acquire(pool); }), "Connection statement pool is exhausted");
    EXPECT_EQ(pool->GetInUseCount(), 10u);

    const std::shared_ptr<IStatement> statement = leases[3].GetStatement();
    // Erasing destroys the lease, which returns its pair to the pool and frees one slot.
    leases.erase(leases.begin() + 3);
    EXPECT_FALSE(pool->IsExhausted());
    const ConnectionStatementLease again = Acquire(pool);
    // The free pair is handed out again, not a new connection.
    EXPECT_EQ(again.GetStatement(), statement);
    // Checks the count of ten right here, so an extra Connect from the reuse would already fail
    // the test.
    testing::Mock::VerifyAndClearExpectations(environment.get());
}

TEST_F(PoolTest, LastGivenBackIsReusedFirst)
{
    const auto pool = MakeConnectionStatementPool(environment, 3);
    auto a = std::make_unique<ConnectionStatementLease>(Acquire(pool));
    auto b = std::make_unique<ConnectionStatementLease>(Acquire(pool));
    const auto statementA = a->GetStatement();
    const auto statementB = b->GetStatement();
    // a is returned before b, so b sits on top of the free list.
    a.reset();
    b.reset();
    EXPECT_EQ(pool->GetFreeCount(), 2u);
    const ConnectionStatementLease first = Acquire(pool);
    const ConnectionStatementLease second = Acquire(pool);
    // Reuse is last-in first-out: the pair given back last comes out first.
    EXPECT_EQ(first.GetStatement(), statementB);
    EXPECT_EQ(second.GetStatement(), statementA);
}

TEST_F(PoolTest, FreePairIsReusedOnlyForTheSameLogin)
{
    const auto pool = MakeConnectionStatementPool(environment, 5);
    std::shared_ptr<IConnection> repoConnection;
    {
        const ConnectionStatementLease repo = Acquire(pool, L"repo", L"loader");
        repoConnection = repo.GetConnection();
    }
    // Each key differs from the fixture default in exactly one field, so every field is part of
    // the match.
    for (const auto& [dsn, user, password, architecture] :
         {std::tuple{L"other", L"loader", L"secret", 1}, std::tuple{L"repo", L"admin", L"secret", 1},
          std::tuple{L"repo", L"loader", L"guess", 1}, std::tuple{L"repo", L"loader", L"secret", 0}})
    {
        const ConnectionStatementLease lease = pool->Acquire(dsn, user, password, architecture);
        // Every lease is released at the end of its iteration, which leaves five pairs in all, the
        // pool's full capacity.
        EXPECT_NE(lease.GetConnection(), repoConnection);
        // Every connection here comes from the default Connect action, so it is a FakeConnection
        // and its login shows the key actually used.
        EXPECT_EQ(static_cast<FakeConnection&>(*lease.GetConnection()).login,
                  std::wstring(dsn) + L"/" + user + L"/" + password + L"/" + std::to_wstring(architecture));
    }
    const ConnectionStatementLease same = Acquire(pool, L"repo", L"loader");
    // The original key still finds its pair among the freed ones.
    EXPECT_EQ(same.GetConnection(), repoConnection);
}

TEST_F(PoolTest, MovedLeaseGivesThePairBackOnce)
{
    const auto pool = MakeConnectionStatementPool(environment, 2);
    ConnectionStatementLease original = Acquire(pool);
    const auto statement = original.GetStatement();
    {
        ConnectionStatementLease moved = std::move(original);
        // The moved-from lease is left with no pool and no statement, and the pair is still
        // counted once as in use.
        EXPECT_EQ(original.GetPool(), nullptr);
        EXPECT_EQ(original.GetStatement(), nullptr);
        EXPECT_EQ(pool->GetInUseCount(), 1u);
    }
    // Destroying the moved-to lease gives the pair back exactly once.
    EXPECT_EQ(pool->GetInUseCount(), 0u);
    EXPECT_EQ(pool->GetFreeCount(), 1u);
    {
        // Destroying an emptied lease returns nothing, so the free count does not change.
        ConnectionStatementLease emptied = std::move(original);
    }
    EXPECT_EQ(pool->GetFreeCount(), 1u);

    // Assigning over a held lease gives the held pair back first.
    ConnectionStatementLease held = Acquire(pool);
    ConnectionStatementLease other = Acquire(pool);
    // The assignment first returns held's pair, so only other's pair stays in use.
    held = std::move(other);
    EXPECT_EQ(pool->GetInUseCount(), 1u);
    // Release reports success even for an empty lease.
    EXPECT_TRUE(pool->Release(ConnectionStatementLease())) << "a lease that is not in use changes nothing";
}

TEST_F(PoolTest, FailedConnectAddsNothing)
{
    const auto pool = MakeConnectionStatementPool(environment, 2);
    // The throw passes through Acquire unchanged, and no slot stays taken by the failed attempt.
    EXPECT_CALL(*environment, Connect(_, _, _, _)).WillOnce([]() -> std::shared_ptr<IConnection> {
        throw std::runtime_error("connect failed");
    });
    EXPECT_EQ(RuntimeErrorOf([&] { Acquire(pool); }), "connect failed");
    EXPECT_EQ(pool->GetInUseCount(), 0u);
    EXPECT_EQ(pool->GetFreeCount(), 0u);
}

TEST_F(PoolTest, ZeroCapacityRefusesEveryAcquire)
{
    const auto pool = MakeConnectionStatementPool(environment, 0);
    // With no capacity, Acquire refuses before trying to connect.
    EXPECT_CALL(*environment, Connect(_, _, _, _)).Times(0);
    EXPECT_EQ(RuntimeErrorOf([&] { Acquire(pool); }), "Connection statement pool is exhausted");
    // The second refusal shows that a failed Acquire leaves the pool as it was.
    EXPECT_EQ(RuntimeErrorOf([&] { Acquire(pool); }), "Connection statement pool is exhausted");
}
