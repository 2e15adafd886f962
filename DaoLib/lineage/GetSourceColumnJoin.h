#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetSourceColumnJoin.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// The source-column look-up; OLAP measure and attribute names are compared in each database's own way.
class GetSourceColumnJoin : public IGetSourceColumnJoin, protected RepositoryTable
{
public:
    GetSourceColumnJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetSourceColumnRow> Get(std::int32_t objectType, const std::wstring& tableName,
                                   const std::wstring& columnName) override;
};
} // namespace Quorvelant::Dao
