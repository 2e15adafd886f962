/*
 * SQL Server variant of the header table: it keeps the base queries, reports SQL Server as its
 * database type, and its InsertCopy takes the new key from the insert's OUTPUT clause.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingTabTable.h"

namespace Quorvelant::Dao
{
// Source-mapping headers on a SQL Server repository.
class SourceMappingTabTableSqlServer : public SourceMappingTabTable
{
public:
    using SourceMappingTabTable::SourceMappingTabTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
    std::int32_t InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName, const std::wstring& shortName,
                            const CopySource& source) override;
};
} // namespace Quorvelant::Dao
