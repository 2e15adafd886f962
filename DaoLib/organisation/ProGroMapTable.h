/*
 * Declares the project-group map table over qv_pro_gro_map. It implements IProGroMapTable and
 * inherits RepositoryTable privately, so callers reach it only through the interface. The same SQL
 * text is used on every repository database.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IProGroMapTable.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_pro_gro_map: the same statements on every repository database.
class ProGroMapTable : public IProGroMapTable, private RepositoryTable
{
public:
    ProGroMapTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // No check for an existing tie is made before the insert.
    void Insert(std::int32_t groupKey, std::int32_t projectKey) override;
    RowSet<ProGroMapTableRow> GetAll() override;
    RowSet<ProGroMapTableRow> GetByGroupKeyAndProjectKey(std::int32_t groupKey, std::int32_t projectKey) override;
    RowSet<ProGroMapTableRow> GetByGroupKeyAndProjectDescription(std::int32_t groupKey,
                                                                 const std::wstring& projectDescription) override;
    RowSet<ProGroMapTableRow> GetByGroupAndProjectDescriptions(const std::wstring& groupDescription,
                                                               const std::wstring& projectDescription) override;
    // A row with a 0 key removes every tie on its other side, and a row with both keys removes
    // only that pair. All removals run in one statement.
    void DeleteByProjectOrGroupKeys(const std::vector<ProGroMapTableRow>& rows) override;
};
} // namespace Quorvelant::Dao
