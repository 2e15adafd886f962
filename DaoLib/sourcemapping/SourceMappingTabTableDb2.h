/*
 * Db2 variant of the header table: it keeps the base constructor and queries, reports Db2 as its
 * database type, and overrides InsertCopy, which reads the new key back from the inserted row.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingTabTable.h"

namespace Quorvelant::Dao
{
// Source-mapping headers on a Db2 repository.
class SourceMappingTabTableDb2 : public SourceMappingTabTable
{
public:
    using SourceMappingTabTable::SourceMappingTabTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseDb2; }
    std::int32_t InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName, const std::wstring& shortName,
                            const CopySource& source) override;
};
} // namespace Quorvelant::Dao
