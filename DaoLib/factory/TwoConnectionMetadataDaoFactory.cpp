/*
 * Builds the factory's repository description from the engine's recorded connection settings and
 * wraps the engine's ODBC environment and two connection handles. Statements reach the create
 * pairs in two ways. They come either new from the first connection, through StatementOrNew, or
 * leased from a pool that the first LeasePooledStatement creates. Leasing prunes pooledObjects of
 * dead objects and skips any pair whose statement a live pooled object still uses.
 * StatementOfLease gives the pooled forms the statement a lease already holds.
 */
#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"

#include "DaoLib/core/SqlLiterals.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/TextConversion.h"
#include "rdbms/DatabaseType.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvelant
{
using namespace Dao;

namespace
{
// Each UTF-8 setting is turned into wide text. A type other than the four known ones is passed as
// 0, so a type of 7 reaches the repository as 0.
Rdbms::MetadataRepository MakeRepository(const MetadataConnectionSettings& settings, size_t poolCapacity)
{
    const int type = settings.databaseType;
    const bool known =
        type == DatabaseSqlServer || type == DatabaseDb2 || type == DatabaseTeradata || type == DatabaseOracle;
    const std::wstring prefix = Platform::Utf8ToWide(settings.schemaPrefix.GetString());
    // Checked once here: every table object writes it in front of its table names.
    Dao::CheckTablePrefix(prefix);
    return Rdbms::MetadataRepository(
        known ? type : 0, Platform::Utf8ToWide(settings.dataSource.GetString()),
        Platform::Utf8ToWide(settings.userName.GetString()), Platform::Utf8ToWide(settings.password.GetString()),
        prefix, prefix, Platform::Utf8ToWide(settings.terminator.GetString()), settings.architecture, poolCapacity);
}

using Statement = std::shared_ptr<Rdbms::IStatement>;
} // namespace

// Members are built in declaration order. The settings are read and the prefix checked before any
// handle is wrapped, and environment exists before both connections are wrapped with it.
TwoConnectionMetadataDaoFactory::TwoConnectionMetadataDaoFactory(SQLHENV environmentHandle,
                                                                 SQLHDBC firstConnectionHandle,
                                                                 SQLHDBC secondConnectionHandle)
    : repository(MakeRepository(GetMetadataConnectionSettings(), PoolCapacity)),
      environment(Rdbms::MakeEnvironmentFromHandle(environmentHandle, PoolCapacity)),
      firstConnection(Rdbms::MakeConnectionFromHandle(firstConnectionHandle, environment)),
      secondConnection(Rdbms::MakeConnectionFromHandle(secondConnectionHandle, environment))
{
}

Rdbms::IMetadataRepository* TwoConnectionMetadataDaoFactory::GetMetadataRepository()
{
    return &repository;
}

std::shared_ptr<Rdbms::IConnection> TwoConnectionMetadataDaoFactory::GetActiveConnection()
{
    // Only the first connection is ever active; the second is never returned.
    return firstConnection;
}

void TwoConnectionMetadataDaoFactory::LeasePooledStatement(Rdbms::ConnectionStatementLease& lease)
{
    const std::shared_ptr<Rdbms::IConnection> connection = GetActiveConnection();
    if (!connection)
        throw std::runtime_error("Unable to retrieve an active connection");
    const std::shared_ptr<Rdbms::IEnvironment> activeEnvironment = connection->GetEnvironment();
    if (!activeEnvironment)
        throw std::runtime_error("Unable to retrieve an active environment");
    const Rdbms::IMetadataRepository& settings = *GetMetadataRepository();
    // The factory owns its pool, so that the pool's connections close before the environment wrapper goes.
    if (!pool)
        pool = Rdbms::MakeConnectionStatementPool(activeEnvironment, PoolCapacity);
    // Dead records are dropped so the list does not grow with every pooled create. Liveness is
    // checked again below, so this step only bounds the list's size.
    std::erase_if(pooledObjects, [](const auto& pooled) { return pooled.first.expired(); });
    // Pairs whose statement a live object still runs on are held here until a free one is found, and go
    // back to the pool when this returns; they count towards the pool's capacity meanwhile.
    std::vector<Rdbms::ConnectionStatementLease> stillInUse;
    Rdbms::ConnectionStatementLease acquired =
        pool->Acquire(settings.GetDsn(), settings.GetUserName(), settings.GetPassword(), settings.GetDsnArchitecture());
    // Suppose pairs A and B are still used by live objects and C is free. A and B are parked in
    // stillInUse and C is taken. When the function returns, stillInUse is destroyed, which puts A
    // and B back in the pool.
    while (IsStatementOfLivePooledObject(acquired.GetStatement()))
    {
        stillInUse.push_back(std::move(acquired));
        acquired = pool->Acquire(settings.GetDsn(), settings.GetUserName(), settings.GetPassword(),
                                 settings.GetDsnArchitecture());
    }
    // The caller is thus always given a lease whose statement is set.
    if (!acquired.GetStatement())
        throw std::runtime_error("The connection statement pool handed out a connection without a statement");
    lease = std::move(acquired);
}

bool TwoConnectionMetadataDaoFactory::IsStatementOfLivePooledObject(const Statement& statement)
{
    // The match is by address, and only against records whose object is alive. A statement that a
    // dead object used can be handed out again, even if a new statement reuses its address.
    return std::any_of(pooledObjects.begin(), pooledObjects.end(),
                       [&](const auto& pooled) { return pooled.second == statement.get() && !pooled.first.expired(); });
}

std::shared_ptr<Rdbms::IStatement> TwoConnectionMetadataDaoFactory::CreateStatementOnActiveConnection()
{
    const std::shared_ptr<Rdbms::IConnection> connection = GetActiveConnection();
    if (!connection)
        throw std::runtime_error("Unable to retrieve an active connection");
    return connection->CreateStatement();
}

// An empty pointer yields a new statement on the first connection; a non-empty one is returned as
// the same shared object.
std::shared_ptr<Rdbms::IStatement> TwoConnectionMetadataDaoFactory::StatementOrNew(const Statement& statement)
{
    return statement ? statement : CreateStatementOnActiveConnection();
}

const std::shared_ptr<Rdbms::IStatement>&
TwoConnectionMetadataDaoFactory::StatementOfLease(const Rdbms::ConnectionStatementLease& lease, const char* operation)
{
    // The reference returned points into the lease, so it is valid only while the lease lives and
    // holds that statement.
    if (!lease.GetStatement())
        throw std::runtime_error(std::string(operation) + " needs a lease that holds a statement");
    return lease.GetStatement();
}
} // namespace Quorvelant
