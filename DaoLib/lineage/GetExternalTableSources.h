#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/lineage/IGetExternalTableSources.h"
#include "rdbms/DatabaseType.h"

namespace Quorvelant::Dao
{
// The external sources look-up; on Oracle, where the empty text is NULL, without the empty-text test.
class GetExternalTableSources : public IGetExternalTableSources, protected RepositoryTable
{
public:
    GetExternalTableSources(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<GetExternalTableSourceRow> Get(std::int32_t objectKey, std::int32_t objectType,
                                          std::int32_t connectKey) override;

private:
    // The texts without the terminator.
    std::wstring BuildLoadTableQuery(std::int32_t objectKey, std::int32_t connectKey) const;
    std::wstring BuildRetroTableQuery(std::int32_t objectKey, std::int32_t connectKey) const;
};
} // namespace Quorvelant::Dao
