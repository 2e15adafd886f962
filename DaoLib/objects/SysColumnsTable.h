#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/objects/ISysColumnsTable.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The catalogue read of each repository database is its variant's; catalogue views take no table prefix.
class SysColumnsTable : public ISysColumnsTable, protected RepositoryTable
{
public:
    // The context's table prefix is unused.
    SysColumnsTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::vector<std::wstring> GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                            const std::wstring& databaseName) override = 0;

protected:
    // The first column of every row, in the order the query gives.
    std::vector<std::wstring> ReadColumnNames(const std::wstring& text) const;
};
} // namespace Quorvelant::Dao
