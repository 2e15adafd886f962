#pragma once

#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The columns of a table of the repository's database, in column order, read from the system catalogue.
class ISysColumnsTable
{
public:
    virtual ~ISysColumnsTable() = default;
    // Empty when the table or the schema (database) is not found.
    virtual std::vector<std::wstring> GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                                    const std::wstring& databaseName) = 0;
};
} // namespace Quorvelant::Dao
