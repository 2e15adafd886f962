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
    SourceMappingEntityJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    void DeleteAllForParent(std::int32_t parentObjKey) override;
};
} // namespace Quorvelant::Dao
