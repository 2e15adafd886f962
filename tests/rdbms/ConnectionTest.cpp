/*
 * Checks the connection layer without a working database. A connect to an unknown data source must
 * throw an ExceptionBase whose text carries the driver manager's record. The factory functions
 * refuse objects from another implementation of the interfaces. A fresh environment's pool state
 * follows its size argument, and a MetadataRepository returns each setting it was built with.
 */
#include "rdbms/Connection.h"
#include "rdbms/Environment.h"
#include "rdbms/ExceptionBase.h"
#include "rdbms/MetadataRepository.h"
#include "rdbms/Statement.h"

#include "OdbcBridgeCommonLib/Architecture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;

TEST(ConnectionTest, UnknownDataSourceGivesTheConnectFrameWithTheDriverRecord)
{
    // The argument bounds the statement pool (see PoolStateBeforeTheFirstLease); one is enough
    // because nothing is leased here.
    const std::shared_ptr<IEnvironment> environment = MakeEnvironment(1);
    try
    {
        // No DSN of this name is configured, so the refusal comes from the driver manager itself,
        // whose IM002 record the expected text quotes.
        environment->Connect(L"rdbms_no_such_dsn", L"nobody", L"not-shown", Architecture64);
        FAIL() << "no exception";
    }
    catch (const ExceptionBase& error)
    {
        EXPECT_EQ(error.GetReturnCode(), SQL_ERROR);
        // The text is the return code and message, then one line per driver record, the first
        // prefixed "Connection Error Message: " as FormatConnectFailureMessage builds it.
        EXPECT_STREQ(error.what(),
                     "ReturnCode = -1, Message = Failed to connect to the Data Source [rdbms_no_such_dsn] as "
                     "[nobody]\nConnection Error Message: [State=IM002, NativeError=0, Message=[unixODBC][Driver "
                     "Manager]Data source name not found and no default driver specified]\n");
        EXPECT_TRUE(error.GetDiagnosticRecords().empty()) << "the environment has nothing to add";
    }
}

TEST(ConnectionTest, ObjectsOfAnotherLayerAreRefused)
{
    // A stub of the interface that is not the layer's own class; every override returns an empty
    // value, since MakeConnection is expected to refuse it before using any member.
    class ForeignEnvironment : public IEnvironment
    {
    public:
        std::shared_ptr<IConnection> Connect(const std::wstring&, const std::wstring&, const std::wstring&,
                                             int) override
        {
            return nullptr;
        }
        bool IsStatementPoolExhausted() const override { return false; }
        ConnectionStatementLease AcquireStatement(const std::wstring&, const std::wstring&, const std::wstring&,
                                                  int) override
        {
            return {};
        }
        std::vector<DiagnosticRecord> GetDiagnostics() const override { return {}; }
    };
    try
    {
        MakeConnection(std::make_shared<ForeignEnvironment>(), L"dsn", L"user", L"", Architecture64);
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid environment object passed to Connection constructor");
    }

    try
    {
        // A null connection gets a runtime_error naming the Statement constructor, as a foreign
        // environment does for Connection.
        MakeStatement(nullptr);
        FAIL() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Invalid connection object passed to Statement constructor");
    }
}

TEST(ConnectionTest, PoolStateBeforeTheFirstLease)
{
    // With a pool size of zero the pool counts as exhausted before any lease is taken; ten leaves
    // room.
    EXPECT_FALSE(MakeEnvironment(10)->IsStatementPoolExhausted());
    EXPECT_TRUE(MakeEnvironment(0)->IsStatementPoolExhausted());
}

TEST(ConnectionTest, RepositoryRecordKeepsItsSettings)
{
    // Constructor order is type, DSN, user, password, table prefix, schema, terminator,
    // architecture and a last count that no getter here reads.
    const MetadataRepository repository(4, L"yvd_repo", L"loader", L"secret", L"dbo.", L"dbo.", L";", Architecture64,
                                        10);
    // Read through the interface so that the overrides themselves are what is checked.
    const IMetadataRepository& settings = repository;
    EXPECT_EQ(settings.GetType(), 4);
    EXPECT_EQ(settings.GetDsn(), L"yvd_repo");
    EXPECT_EQ(settings.GetUserName(), L"loader");
    EXPECT_EQ(settings.GetPassword(), L"secret");
    EXPECT_EQ(settings.GetTablePrefix(), L"dbo.");
    EXPECT_EQ(settings.GetSchema(), L"dbo.");
    EXPECT_EQ(settings.GetStatementTerminator(), L";");
    EXPECT_EQ(settings.GetDsnArchitecture(), Architecture64);
}
