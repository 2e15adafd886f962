/*
 * Declares the repository table that reads source mappings joined to their parent objects and adds
 * a source column to mappings. It implements ISourceMappingParentJoin and keeps RepositoryTable's
 * helpers protected, so callers reach only the interface.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingParentJoin.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The same statements on every repository database.
class SourceMappingParentJoin : public ISourceMappingParentJoin, protected RepositoryTable
{
public:
    SourceMappingParentJoin(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    bool AddColumnToAllMappings(std::int32_t mappingKey, std::int32_t parentObjKey, std::int32_t parentColKey,
                                const std::wstring& sourceTable, const std::wstring& sourceColumn) override;
    // Each getter returns rows of mapping key, parent key and table name, with the parent's type
    // key and name, as SourceMappingParentJoinRow binds them.
    RowSet<SourceMappingParentJoinRow> GetParentByMappingKey(std::int32_t mappingKey) override;
    RowSet<SourceMappingParentJoinRow> GetParentByTableName(const std::wstring& tableName) override;
    RowSet<SourceMappingParentJoinRow> GetParentByShortName(const std::wstring& shortName) override;
    RowSet<SourceMappingParentJoinRow> GetParentByParentObjKey(std::int32_t parentObjKey) override;
    RowSet<SourceMappingParentJoinRow> GetParentsBySourceColumn(const std::wstring& sourceTable,
                                                                const std::wstring& sourceColumn) override;

private:
    StatementText SelectParents() const;
};
} // namespace Quorvelant::Dao
