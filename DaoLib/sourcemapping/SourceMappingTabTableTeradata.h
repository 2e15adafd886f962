/*
 * Teradata variant of the header table: it keeps the base queries, reports Teradata as its
 * database type, and its InsertCopy inserts a NULL key and reads the filled one through RETURNING.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingTabTable.h"

namespace Quorvelant::Dao
{
// Source-mapping headers on a Teradata repository.
class SourceMappingTabTableTeradata : public SourceMappingTabTable
{
public:
    using SourceMappingTabTable::SourceMappingTabTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
    std::int32_t InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName, const std::wstring& shortName,
                            const CopySource& source) override;
};
} // namespace Quorvelant::Dao
