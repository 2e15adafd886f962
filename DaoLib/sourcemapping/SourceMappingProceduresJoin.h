#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingProceduresJoin.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statement on every repository database; its aliases go without AS, which Oracle refuses.
class SourceMappingProceduresJoin : public ISourceMappingProceduresJoin, protected RepositoryTable
{
public:
    SourceMappingProceduresJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<SourceMappingProceduresJoinRow> GetProceduresForParent(std::int32_t parentObjKey) override;
};
} // namespace Quorvelant::Dao
