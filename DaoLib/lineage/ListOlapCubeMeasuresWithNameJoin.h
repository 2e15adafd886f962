/*
 * Declares the repository query behind the cube-measure lookup; it inherits RepositoryTable
 * privately, so callers reach it only through the interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListOlapCubeMeasuresWithNameJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_olap_mgp_mea by source, the same text on every repository database.
class ListOlapCubeMeasuresWithNameJoin : public IListOlapCubeMeasuresWithNameJoin, private RepositoryTable
{
public:
    ListOlapCubeMeasuresWithNameJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // excludedObjKey is compared with omm_obj_key; sourceTable and sourceColumn must match
    // ignoring case.
    RowSet<ListOlapCubeMeasuresWithNameJoinRow> Get(std::int32_t excludedObjKey, const std::wstring& sourceTable,
                                                    const std::wstring& sourceColumn) override;
};
} // namespace Quorvelant::Dao
