/*
 * Declares the qv_cube_tab access class. Callers use it through ICubeTabTable, while protected
 * inheritance keeps RepositoryTable's statement helpers hidden from them.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/ICubeTabTable.h"

namespace Quorvelant::Dao
{
// qv_cube_tab, the same on every repository database.
class CubeTabTable : public ICubeTabTable, protected RepositoryTable
{
public:
    // The context and statement are moved into RepositoryTable along with the name "CubeTabTable".
    CubeTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<CubeTabTableRow> GetByObjKey(std::int32_t objKey) override;
    void UpdateSourceByObjKey(std::int32_t objKey, const std::optional<std::int32_t>& connectKey,
                              const std::optional<std::int32_t>& dbKey,
                              const std::optional<std::int32_t>& srcKey) override;
};
} // namespace Quorvelant::Dao
