#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IBasicColumnInfo.h"

namespace Quorvelant::Dao
{
// The columns of any object type, the same text on every repository database.
class BasicColumnInfo : public IBasicColumnInfo, protected RepositoryTable
{
public:
    BasicColumnInfo(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<BasicColumnInfoRow> GetColumns(std::int32_t objectKey, std::int32_t objectType) override;
};
} // namespace Quorvelant::Dao
