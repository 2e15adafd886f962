#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingWithParentColJoin.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statements on every repository database.
class SourceMappingWithParentColJoin : public ISourceMappingWithParentColJoin, protected RepositoryTable
{
public:
    SourceMappingWithParentColJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<SourceMappingWithParentColJoinRow> GetByMappingKey(int parentObjectType, std::int32_t mappingKey) override;
    RowSet<SourceMappingWithParentColJoinRow> GetByTableName(int parentObjectType,
                                                             const std::wstring& tableName) override;

private:
    // The parent's columns joined (columnJoin) to the mapping's column rows; joinsAndWhere writes the rest.
    RowSet<SourceMappingWithParentColJoinRow>
    SelectInParentOrder(int parentObjectType, const wchar_t* columnJoin,
                        const std::function<void(StatementText&)>& joinsAndWhere);
};
} // namespace Quorvelant::Dao
