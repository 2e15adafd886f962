#pragma once

#include "DaoLib/objects/SysColumnsTable.h"

namespace Quorvelant::Dao
{
// The catalogue of a SQL Server repository: syscolumns of the schema-qualified table.
class SysColumnsTableSqlServer : public SysColumnsTable
{
public:
    using SysColumnsTable::SysColumnsTable;

    std::vector<std::wstring> GetByTableNameAndDatabaseName(const std::wstring& tableName,
                                                            const std::wstring& databaseName) override;
};
} // namespace Quorvelant::Dao
