#pragma once

#include "DaoLib/factory/MetadataDaoFactory.h"
#include "rdbms/ConnectionStatementPool.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/MetadataRepository.h"

#include <sql.h>

#include <memory>

namespace Quorvelant
{
// The factory over the engine's ODBC environment and its two repository connections, none of which it owns
// or closes, and over the repository settings the engine recorded when it connected.
class TwoConnectionMetadataDaoFactory : public Dao::MetadataDaoFactory
{
public:
    static constexpr size_t PoolCapacity = 10;

    // Throws std::invalid_argument when the recorded schema prefix is not an identifier followed by ".".
    TwoConnectionMetadataDaoFactory(SQLHENV environmentHandle, SQLHDBC firstConnectionHandle,
                                    SQLHDBC secondConnectionHandle);
    TwoConnectionMetadataDaoFactory(const TwoConnectionMetadataDaoFactory&) = delete;
    TwoConnectionMetadataDaoFactory& operator=(const TwoConnectionMetadataDaoFactory&) = delete;

    std::shared_ptr<Dao::IScriptLanguageTable>
    CreateScriptLanguageTable(const std::shared_ptr<Rdbms::IStatement>& statement) override;
    std::shared_ptr<Dao::IScriptLanguageTable>
    CreatePooledScriptLanguageTable(Rdbms::ConnectionStatementLease& lease) override;

    Rdbms::IMetadataRepository* GetMetadataRepository() override;
    std::shared_ptr<Rdbms::IConnection> GetActiveConnection() override;

    // Fills the caller's lease with a pair of the factory's pool (at most PoolCapacity in use), opened with
    // the repository's login; the pair goes back to the pool when the lease is destroyed.
    void LeasePooledStatement(Rdbms::ConnectionStatementLease& lease);

private:
    std::shared_ptr<Rdbms::IStatement> CreateStatementOnActiveConnection();
    // The given statement, or a new one on the active connection when it is empty.
    std::shared_ptr<Rdbms::IStatement> StatementOrNew(const std::shared_ptr<Rdbms::IStatement>& statement);

    // Destroyed in reverse order: the pool closes its connections before the connection and environment
    // wrappers go, and the repository goes last.
    Rdbms::MetadataRepository repository;
    std::shared_ptr<Rdbms::IEnvironment> environment;
    std::shared_ptr<Rdbms::IConnection> firstConnection;
    // Held for the factory's lifetime and used by nothing.
    std::shared_ptr<Rdbms::IConnection> secondConnection;
    // Made by the first LeasePooledStatement.
    std::shared_ptr<Rdbms::ConnectionStatementPool> pool;
};
} // namespace Quorvelant
