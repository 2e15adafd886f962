#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetColumnsJoin.h"

namespace Quorvelant::Dao
{
// The columns of an object by name, the same text on every repository database.
class GetColumnsJoin : public IGetColumnsJoin, protected RepositoryTable
{
public:
    GetColumnsJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetColumnsRow> Get(std::int32_t objectType, const std::wstring& objectName) override;
};
} // namespace Quorvelant::Dao
