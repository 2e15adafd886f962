#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingEntityJoin.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same deletes on every repository database, in the database's form of one transaction.
class SourceMappingEntityJoin : public ISourceMappingEntityJoin, protected RepositoryTable
{
public:
    // texts: the table prefix and the statement terminator.
    SourceMappingEntityJoin(std::pair<std::wstring, std::wstring> texts, DatabaseType repositoryType,
                            std::shared_ptr<Rdbms::IStatement> statement);

    void DeleteAllForParent(std::int32_t parentObjKey) override;

private:
    DatabaseType repositoryType;
};
} // namespace Quorvelant::Dao
