/*
 * Oracle variant of the header table: it keeps the base constructor and every query and update,
 * reports Oracle as its database type, and routes InsertCopy to the shared key-reading insert.
 */
#pragma once

#include "DaoLib/sourcemapping/SourceMappingTabTable.h"

namespace Quorvelant::Dao
{
// Source-mapping headers on an Oracle repository.
class SourceMappingTabTableOracle : public SourceMappingTabTable
{
public:
    using SourceMappingTabTable::SourceMappingTabTable;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseOracle; }
    std::int32_t InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName, const std::wstring& shortName,
                            const CopySource& source) override;
};
} // namespace Quorvelant::Dao
