#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingListJoin.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// One statement for every repository database; an Oracle one writes its table aliases without AS.
class SourceMappingListJoin : public ISourceMappingListJoin, protected RepositoryTable
{
public:
    SourceMappingListJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<SourceMappingListJoinRow> List(std::int32_t objectTypeKey, std::int32_t groupKey,
                                          std::int32_t projectKey) override;
};
} // namespace Quorvelant::Dao
