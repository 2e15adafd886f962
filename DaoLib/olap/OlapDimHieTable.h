/*
 * Declares the qv_olap_dim_hie table class, the same for every database, implementing
 * IOlapDimHieTable's single lookup on top of a protected RepositoryTable.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/olap/IOlapDimHieTable.h"

namespace Quorvelant::Dao
{
// qv_olap_dim_hie, the same on every repository database.
class OlapDimHieTable : public IOlapDimHieTable, protected RepositoryTable
{
public:
    OlapDimHieTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<OlapDimHieTableRow> GetByDimNameSourceTableAndHieName(const std::wstring& dimName,
                                                                 const std::wstring& sourceTable,
                                                                 const std::wstring& hieName) override;
};
} // namespace Quorvelant::Dao
