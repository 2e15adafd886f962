/*
 * Declares the qv_cube_hie reader, whose single lookup filters by cube key, a name pattern and an
 * optional dimension key.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/ICubeHieTable.h"

namespace Quorvelant::Dao
{
// qv_cube_hie, the same on every repository database.
class CubeHieTable : public ICubeHieTable, protected RepositoryTable
{
public:
    CubeHieTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // An empty dimKey leaves out the dimension filter.
    RowSet<CubeHieTableRow> GetByObjKeyNameLikeAndDimKey(std::int32_t objKey, const std::wstring& pattern,
                                                         const std::optional<std::int32_t>& dimKey) override;
};
} // namespace Quorvelant::Dao
