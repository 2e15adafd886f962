#pragma once

#include "DaoLib/factory/MetadataDaoFactory.h"
#include "DaoLib/factory/RepositoryVariants.h"
#include "rdbms/ConnectionStatementPool.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/MetadataRepository.h"

#include <sql.h>

#include <memory>
#include <utility>
#include <vector>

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

    // Defined by area, each in the factory unit of its classes' folder.
#define DAO_CREATE_PAIR(area, name, interface, ...)                                                             \
    std::shared_ptr<Dao::interface> Create##name(const std::shared_ptr<Rdbms::IStatement>& statement) override; \
    std::shared_ptr<Dao::interface> CreatePooled##name(Rdbms::ConnectionStatementLease& lease) override;
#include "DaoLib/factory/CreatePairs.def"

    Rdbms::IMetadataRepository* GetMetadataRepository() override;
    std::shared_ptr<Rdbms::IConnection> GetActiveConnection() override;

    // Fills the caller's lease with a pair of the factory's pool (at most PoolCapacity in use), opened with
    // the repository's login; the pair goes back to the pool when the lease is destroyed. A pair whose
    // statement an object of a pooled create still runs on is never handed out again while that object lives.
    void LeasePooledStatement(Rdbms::ConnectionStatementLease& lease);

private:
    // The class that the repository's type picks from the family's variants, on the given statement (a new
    // one when it is empty), as the family's interface.
    template <class Interface, class SqlServer, class Db2, class Teradata, class Oracle, class Other>
    std::shared_ptr<Interface> Create(Dao::Variants<SqlServer, Db2, Teradata, Oracle, Other> family,
                                      const std::shared_ptr<Rdbms::IStatement>& statement);
    // The class that the family's own Create function picks by the repository's type.
    template <class Interface, class Family>
    std::shared_ptr<Interface> Create(Dao::ChosenByFamily<Family> family,
                                      const std::shared_ptr<Rdbms::IStatement>& statement);
    template <class Interface, class Class>
    std::shared_ptr<Interface> Construct(const std::shared_ptr<Rdbms::IStatement>& statement);
    // The pooled create operation, using the lease as LeaseUse says, through the create operation create;
    // operation names it in the error of a lease that holds no statement where it must hold one.
    template <Dao::Pooled LeaseUse, class Interface>
    std::shared_ptr<Interface>
    CreatePooled(Rdbms::ConnectionStatementLease& lease,
                 std::shared_ptr<Interface> (MetadataDaoFactory::*create)(const std::shared_ptr<Rdbms::IStatement>&),
                 const char* operation);

    std::shared_ptr<Rdbms::IStatement> CreateStatementOnActiveConnection();
    // The given statement, or a new one on the active connection when it is empty.
    std::shared_ptr<Rdbms::IStatement> StatementOrNew(const std::shared_ptr<Rdbms::IStatement>& statement);
    // The statement a lease holds, for the pooled forms that build on it as it is; operation names the caller
    // when the lease holds none.
    static const std::shared_ptr<Rdbms::IStatement>& StatementOfLease(const Rdbms::ConnectionStatementLease& lease,
                                                                      const char* operation);
    bool IsStatementOfLivePooledObject(const std::shared_ptr<Rdbms::IStatement>& statement);

    // Destroyed in reverse order: the pool closes its connections before the connection and environment
    // wrappers go, and the repository goes last.
    Rdbms::MetadataRepository repository;
    std::shared_ptr<Rdbms::IEnvironment> environment;
    std::shared_ptr<Rdbms::IConnection> firstConnection;
    // Held for the factory's lifetime and used by nothing.
    std::shared_ptr<Rdbms::IConnection> secondConnection;
    // Made by the first LeasePooledStatement.
    std::shared_ptr<Rdbms::ConnectionStatementPool> pool;
    // The objects of pooled creates with their statements: the pool takes a pair back when its lease goes,
    // whether or not an object still runs on its statement.
    std::vector<std::pair<std::weak_ptr<const void>, const Rdbms::IStatement*>> pooledObjects;
};
} // namespace Quorvelant
