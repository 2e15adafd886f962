#pragma once

#include "DaoLib/scripts/IScriptLanguageTable.h"
#include "rdbms/ConnectionStatementLease.h"
#include "rdbms/IConnection.h"
#include "rdbms/IMetadataRepository.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// Creates the repository's table objects, in the variant of the repository's database. Each table has a
// pair: CreateX on the given statement (a new one on the active connection when it is empty), and
// CreatePooledX on a connection-statement pair that the caller's lease holds for as long as it lives.
class MetadataDaoFactory
{
public:
    virtual ~MetadataDaoFactory() = default;

    // The pooled form takes nothing from the pool: it runs on the lease's statement, or a new one.
    virtual std::shared_ptr<IScriptLanguageTable>
    CreateScriptLanguageTable(const std::shared_ptr<Rdbms::IStatement>& statement) = 0;
    virtual std::shared_ptr<IScriptLanguageTable>
    CreatePooledScriptLanguageTable(Rdbms::ConnectionStatementLease& lease) = 0;

    // Not owned by the caller; lives as long as the factory.
    virtual Rdbms::IMetadataRepository* GetMetadataRepository() = 0;
    virtual std::shared_ptr<Rdbms::IConnection> GetActiveConnection() = 0;
};
} // namespace Quorvelant::Dao
