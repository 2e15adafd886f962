#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingColTableRow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The 25 texts of a mapping column row after its two keys, in column order: source table, source column,
// transform type, model and code, join flag, source strategy, pre-join source, attributes, docs 1 to 16.
using SourceMappingColumnTexts = std::array<std::wstring, 25>;

// The column rows of source mappings, qv_source_mapping_col: per mapping and parent column, where the
// parent's column takes its data from. Object types pick their column tables from the fixed object-type
// table; an unknown type throws std::logic_error before anything is sent. A bool result says whether the
// statement touched a row.
class ISourceMappingColTable
{
public:
    // The text columns UpdateColumns writes: a member with a value is written, also an empty one.
    struct ColumnsToUpdate
    {
        std::optional<std::wstring> srcTable;
        std::optional<std::wstring> srcColumn;
        std::optional<std::wstring> transformType;
        std::optional<std::wstring> transformModel;
        std::optional<std::wstring> transformCode;
        std::optional<std::wstring> joinFlag;
        std::optional<std::wstring> srcStrategy;
        std::optional<std::wstring> preJoinSource;
        std::optional<std::wstring> attributes;
        std::array<std::optional<std::wstring>, 16> docs;
    };

    virtual ~ISourceMappingColTable() = default;

    virtual bool InsertWithParentColKey(std::int32_t mappingKey, std::int32_t parentColKey,
                                        const SourceMappingColumnTexts& texts) = 0;
    // One row with empty texts for every column of the object.
    virtual bool InsertForColumnsOfObject(int objectType, std::int32_t objKey, std::int32_t mappingKey) = 0;
    // A row for the parent column in every mapping of the parent.
    virtual bool AddColumnToMappingsOfParent(std::int32_t parentObjKey, std::int32_t parentColKey) = 0;
    // In every mapping of the parent, a copy of the old parent column's row for the new one.
    virtual bool CopyParentColumnMappings(std::int32_t oldParentColKey, std::int32_t newParentColKey,
                                          std::int32_t parentObjKey) = 0;
    // The old mapping's rows into the new mapping, each re-pointed to the new parent's column of the same name.
    virtual void CopyMappingColumns(int oldObjectType, int newObjectType, std::int32_t newParentObjKey,
                                    std::int32_t newMappingKey, std::int32_t oldMappingKey) = 0;
    // The same from a stored version of the old mapping and of its parent's columns.
    virtual void CopyFromVersion(int oldObjectType, int newObjectType, std::int32_t newParentObjKey,
                                 std::int32_t newMappingKey, std::int32_t oldMappingKey, std::int32_t versionNo) = 0;
    virtual RowSet<SourceMappingColTableRow> GetByMappingKey(std::int32_t mappingKey) = 0;
    virtual RowSet<SourceMappingColTableRow> GetByMappingKeyAndParentColKey(std::int32_t mappingKey,
                                                                            std::int32_t parentColKey) = 0;
    // Rows whose mapping has no header.
    virtual RowSet<SourceMappingColTableRow> GetOrphans() = 0;
    // Rows of existing mappings whose parent column is in none of the column tables of the object types;
    // an empty set is a broken precondition.
    virtual RowSet<SourceMappingColTableRow> GetWithoutParentColumn(const std::set<int>& objectTypes) = 0;
    // Nothing set: nothing sent, and true.
    virtual bool UpdateColumns(std::int32_t mappingKey, std::int32_t parentColKey, const ColumnsToUpdate& values) = 0;
    // The parent's column settings into the mapping's existing rows.
    virtual bool MergeFromParentColumns(int objectType, std::int32_t parentObjKey, std::int32_t mappingKey) = 0;
    // The table name into the mapping's rows without a source table.
    virtual bool FillEmptySourceTable(std::int32_t mappingKey, const std::wstring& tableName) = 0;
    virtual bool SetSourceTable(std::int32_t mappingKey, const std::wstring& tableName) = 0;
    // The old name in any letter case.
    virtual bool RenameSourceTable(std::int32_t mappingKey, const std::wstring& oldTableName,
                                   const std::wstring& newTableName) = 0;
    // No keys: nothing sent, and false.
    virtual bool SetSourceTableForParentColumns(std::int32_t mappingKey, const std::vector<std::int32_t>& parentColKeys,
                                                const std::wstring& tableName) = 0;
    virtual bool DeleteByMappingKey(std::int32_t mappingKey) = 0;
    // The parent column's rows in every mapping of the object.
    virtual bool DeleteByParentObjectAndParentColKey(std::int32_t parentColKey, std::int32_t objKey) = 0;
    virtual bool DeleteByMappingKeyAndParentColKey(std::int32_t mappingKey, std::int32_t parentColKey) = 0;
};
} // namespace Quorvelant::Dao
