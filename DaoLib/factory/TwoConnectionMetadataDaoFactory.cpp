#include "DaoLib/factory/TwoConnectionMetadataDaoFactory.h"

#include "DaoLib/core/SqlLiterals.h"
#include "DaoLib/scripts/ScriptLanguageTableDb2.h"
#include "DaoLib/scripts/ScriptLanguageTableOracle.h"
#include "DaoLib/scripts/ScriptLanguageTableSqlServer.h"
#include "DaoLib/scripts/ScriptLanguageTableTeradata.h"
#include "metadata/MetadataConnectionSettings.h"
#include "platform/TextConversion.h"
#include "rdbms/DatabaseType.h"

#include <stdexcept>
#include <utility>

namespace Quorvelant
{
namespace
{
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
} // namespace

TwoConnectionMetadataDaoFactory::TwoConnectionMetadataDaoFactory(SQLHENV environmentHandle,
                                                                 SQLHDBC firstConnectionHandle,
                                                                 SQLHDBC secondConnectionHandle)
    : repository(MakeRepository(GetMetadataConnectionSettings(), PoolCapacity)),
      environment(Rdbms::MakeEnvironmentFromHandle(environmentHandle, PoolCapacity)),
      firstConnection(Rdbms::MakeConnectionFromHandle(firstConnectionHandle, environment)),
      secondConnection(Rdbms::MakeConnectionFromHandle(secondConnectionHandle, environment))
{
}

std::shared_ptr<Dao::IScriptLanguageTable>
TwoConnectionMetadataDaoFactory::CreateScriptLanguageTable(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    const Rdbms::IMetadataRepository& settings = *GetMetadataRepository();
    std::pair<std::wstring, std::wstring> texts{settings.GetTablePrefix(), settings.GetStatementTerminator()};
    switch (settings.GetType())
    {
    case DatabaseSqlServer:
        return std::make_shared<Dao::ScriptLanguageTableSqlServer>(std::move(texts), StatementOrNew(statement));
    case DatabaseDb2: return std::make_shared<Dao::ScriptLanguageTableDb2>(std::move(texts), StatementOrNew(statement));
    case DatabaseTeradata:
        return std::make_shared<Dao::ScriptLanguageTableTeradata>(std::move(texts), StatementOrNew(statement));
    case DatabaseOracle:
        return std::make_shared<Dao::ScriptLanguageTableOracle>(std::move(texts), StatementOrNew(statement));
    default: throw std::runtime_error("Unsupported metadata repository type");
    }
}

std::shared_ptr<Dao::IScriptLanguageTable>
TwoConnectionMetadataDaoFactory::CreatePooledScriptLanguageTable(Rdbms::ConnectionStatementLease& lease)
{
    return CreateScriptLanguageTable(lease.GetStatement());
}

Rdbms::IMetadataRepository* TwoConnectionMetadataDaoFactory::GetMetadataRepository()
{
    return &repository;
}

std::shared_ptr<Rdbms::IConnection> TwoConnectionMetadataDaoFactory::GetActiveConnection()
{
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
    Rdbms::ConnectionStatementLease acquired =
        pool->Acquire(settings.GetDsn(), settings.GetUserName(), settings.GetPassword(), settings.GetDsnArchitecture());
    if (!acquired.GetStatement())
        throw std::runtime_error("The connection statement pool handed out a connection without a statement");
    lease = std::move(acquired);
}

std::shared_ptr<Rdbms::IStatement> TwoConnectionMetadataDaoFactory::CreateStatementOnActiveConnection()
{
    const std::shared_ptr<Rdbms::IConnection> connection = GetActiveConnection();
    if (!connection)
        throw std::runtime_error("Unable to retrieve an active connection");
    return connection->CreateStatement();
}

std::shared_ptr<Rdbms::IStatement>
TwoConnectionMetadataDaoFactory::StatementOrNew(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    return statement ? statement : CreateStatementOnActiveConnection();
}
} // namespace Quorvelant
