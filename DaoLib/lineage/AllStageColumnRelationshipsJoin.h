/*
 * Declares read access to the relationship join; each getter returns a map from a column to the
 * columns it relates to, for one relationship type. RepositoryTable is inherited privately, so
 * none of its members reach callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/RowSet.h"
#include "DaoLib/lineage/AllStageColumnRelationshipsJoinRow.h"
#include "DaoLib/lineage/IAllStageColumnRelationshipsJoin.h"
#include "rdbms/IStatement.h"

#include <memory>

namespace Quorvelant::Dao
{
// qv_column_relationship with both columns from qv_stage_col, the same text on every repository database.
class AllStageColumnRelationshipsJoin : public IAllStageColumnRelationshipsJoin, private RepositoryTable
{
public:
    AllStageColumnRelationshipsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    ColumnPairMap GetColumnPairsForRelTypeHash(std::int32_t objKey) override;
    ColumnPairMap GetColumnPairsForRelTypeM(std::int32_t objKey) override;
    ColumnPairMap GetColumnPairsForRelTypeS(std::int32_t objKey) override;

private:
    // relType is a single char, validated inside before the query is built.
    RowSet<AllStageColumnRelationshipsJoinRow> QueryByObjKeyAndRelType(std::int32_t objKey, char relType);
    ColumnPairMap GetColumnPairs(std::int32_t objKey, char relType);
};
} // namespace Quorvelant::Dao
