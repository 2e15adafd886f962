#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IColumnRelationshipStageColJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_column_relationship with the stage column that has the relationship, the same text on every
// repository database.
class ColumnRelationshipStageColJoin : public IColumnRelationshipStageColJoin, private RepositoryTable
{
public:
    ColumnRelationshipStageColJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<ColumnRelationshipStageColJoinRow>
    GetByObjKeyRelTypeAndRelColKey(std::int32_t objKey, std::int32_t relColKey, char relType) override;
};
} // namespace Quorvelant::Dao
