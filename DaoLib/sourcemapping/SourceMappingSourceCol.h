/*
 * Declares the class that reads source-mapping column rows by table name. It implements
 * ISourceMappingSourceCol and keeps RepositoryTable's statement helpers protected, out of callers'
 * reach.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingSourceCol.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statement on every repository database.
class SourceMappingSourceCol : public ISourceMappingSourceCol, protected RepositoryTable
{
public:
    SourceMappingSourceCol(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    RowSet<SourceMappingSourceColRow> GetByTableName(const std::wstring& tableName) override;
};
} // namespace Quorvelant::Dao
