/*
 * Declares the lookup of a column's related stage columns; the three overrides are thin wrappers
 * over the private Query, which is the one place the statement text is written.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IStageColColumnRelationshipJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_stage_col of the related columns of qv_column_relationship, the same text on every repository database.
class StageColColumnRelationshipJoin : public IStageColColumnRelationshipJoin, private RepositoryTable
{
public:
    StageColColumnRelationshipJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // Takes no type argument and returns only relationships whose type is '#'.
    RowSet<StageColColumnRelationshipJoinRow> GetByObjKeyColKeyAndRelType(std::int32_t objKey,
                                                                          std::int32_t colKey) override;
    RowSet<StageColColumnRelationshipJoinRow> GetByObjKeyAndColKey(std::int32_t objKey, std::int32_t colKey) override;
    // relType must be one ASCII letter, digit or '#'; otherwise std::invalid_argument is thrown.
    RowSet<StageColColumnRelationshipJoinRow> GetByObjKeyRelTypeTextAndColKey(std::int32_t objKey, std::int32_t colKey,
                                                                              const std::wstring& relType) override;

private:
    // hashOnly and relType can be combined, though none of the public getters sets both.
    RowSet<StageColColumnRelationshipJoinRow> Query(std::int32_t objKey, std::int32_t colKey, bool hashOnly,
                                                    const std::optional<std::wstring>& relType);
};
} // namespace Quorvelant::Dao
