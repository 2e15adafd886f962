/*
 * Declares the qv_join_tab access class, implementing IJoinTabTable with RepositoryTable's helpers
 * inherited privately. Both methods take the join table's jt_obj_key.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IJoinTabTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_join_tab, the same text on every repository database.
class JoinTabTable : public IJoinTabTable, private RepositoryTable
{
public:
    JoinTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<JoinTabTableRow> GetByObjKey(std::int32_t objKey) override;
    void SetCreatedAndModifiedNow(std::int32_t objKey) override;
};
} // namespace Quorvelant::Dao
