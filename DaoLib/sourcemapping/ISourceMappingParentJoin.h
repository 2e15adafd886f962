#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingParentJoinRow.h"

#include <cstdint>
#include <string>

namespace Quorvelant::Dao
{
// The parent objects of source mappings.
class ISourceMappingParentJoin
{
public:
    virtual ~ISourceMappingParentJoin() = default;

    // A row for the parent column in every mapping of the parent; only mappingKey's row gets the source table
    // and column, the others empty texts. False when the parent has no mapping.
    virtual bool AddColumnToAllMappings(std::int32_t mappingKey, std::int32_t parentObjKey, std::int32_t parentColKey,
                                        const std::wstring& sourceTable, const std::wstring& sourceColumn) = 0;
    virtual RowSet<SourceMappingParentJoinRow> GetParentByMappingKey(std::int32_t mappingKey) = 0;
    // Names compared as the database's collation compares them.
    virtual RowSet<SourceMappingParentJoinRow> GetParentByTableName(const std::wstring& tableName) = 0;
    virtual RowSet<SourceMappingParentJoinRow> GetParentByShortName(const std::wstring& shortName) = 0;
    virtual RowSet<SourceMappingParentJoinRow> GetParentByParentObjKey(std::int32_t parentObjKey) = 0;
    // Each mapping once that has a column from the source table and column, in any letter case.
    virtual RowSet<SourceMappingParentJoinRow> GetParentsBySourceColumn(const std::wstring& sourceTable,
                                                                        const std::wstring& sourceColumn) = 0;
};
} // namespace Quorvelant::Dao
