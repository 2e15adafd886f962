/*
 * Declares qv_hie_link access by hierarchy key or object key, both routed through one private
 * helper.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IHieLinkTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_hie_link, the same text on every repository database.
class HieLinkTable : public IHieLinkTable, private RepositoryTable
{
public:
    HieLinkTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<HieLinkTableRow> GetByHieKey(std::int32_t hieKey) override;
    RowSet<HieLinkTableRow> GetByObjKey(std::int32_t objKey) override;

private:
    // keyColumn is written into the SQL unquoted, so it has to be a column name of qv_hie_link.
    RowSet<HieLinkTableRow> GetBy(const wchar_t* keyColumn, std::int32_t key);
};
} // namespace Quorvelant::Dao
