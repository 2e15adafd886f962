/*
 * Declares the dimension-attribute source lookup over RepositoryTable, inherited privately so that
 * only the interface's Get is visible to callers.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IListOlapDimAttribSourcesWithNameJoin.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_olap_dim_att by attribute source, the same text on every repository database.
class ListOlapDimAttribSourcesWithNameJoin : public IListOlapDimAttribSourcesWithNameJoin, private RepositoryTable
{
public:
    ListOlapDimAttribSourcesWithNameJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // sourceTable and sourceColumn are compared with odas_table and odas_column ignoring case;
    // excludedObjKey is compared with odas_obj_key.
    RowSet<ListOlapDimAttribSourcesWithNameJoinRow> Get(std::int32_t excludedObjKey, const std::wstring& sourceTable,
                                                        const std::wstring& sourceColumn) override;
};
} // namespace Quorvelant::Dao
