#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableOrphanAttRow.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableOrphanXatRow.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableRow.h"
#include "DaoLib/sourcemapping/SourceMappingTabTableUsedNameRow.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quorvelant::Dao
{
// The sixteen documentation texts of a source-mapping header, doc_1 first.
using SourceMappingDocs = std::array<std::wstring, 16>;

// The headers of source mappings, qv_source_mapping_tab: one row per source of a parent object.
class ISourceMappingTabTable
{
public:
    virtual ~ISourceMappingTabTable() = default;

    // Each insert and copy returns the key the database gave the new header, or -1 when none was written.
    virtual std::int32_t InsertWithNumericKeys(std::int32_t parentObjKey, const std::wstring& tableName,
                                               const std::wstring& shortName, const std::wstring& description,
                                               std::int32_t buildKey, std::int32_t updateKey,
                                               const std::wstring& genSpec, const std::wstring& where,
                                               const std::wstring& attributes, const SourceMappingDocs& docs) = 0;
    // Empty texts and 0 as build and update key.
    virtual std::int32_t InsertWithDefaults(std::int32_t parentObjKey, const std::wstring& tableName,
                                            const std::wstring& shortName) = 0;
    // A copy of the header sourceMappingKey under a new parent and names, with 0 as build and update key.
    virtual std::int32_t CopyMapping(std::int32_t parentObjKey, const std::wstring& tableName,
                                     const std::wstring& shortName, std::int32_t sourceMappingKey) = 0;
    // The same from one stored version of the header.
    virtual std::int32_t CopyMappingFromVersion(std::int32_t parentObjKey, const std::wstring& tableName,
                                                const std::wstring& shortName, std::int32_t sourceMappingKey,
                                                std::int32_t versionNo) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetByKey(std::int32_t mappingKey) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetByParentObjKey(std::int32_t parentObjKey) = 0;
    // The parent's name in its exact letter case.
    virtual RowSet<SourceMappingTabTableRow> GetByParentObjectName(const std::wstring& objectName) = 0;
    // Names from here on in any letter case.
    virtual RowSet<SourceMappingTabTableRow> GetByParentAndTableName(std::int32_t parentObjKey,
                                                                     const std::wstring& tableName) = 0;
    // An empty set sends nothing and gives no rows.
    virtual RowSet<SourceMappingTabTableRow> GetByParentObjKeys(const std::set<std::int32_t>& parentObjKeys) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetByTableName(const std::wstring& tableName) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetByShortName(const std::wstring& shortName) = 0;
    virtual std::int32_t CountByParentObjKey(std::int32_t parentObjKey) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetAll() = 0;
    // Headers whose parent object is gone.
    virtual RowSet<SourceMappingTabTableRow> GetOrphans() = 0;
    // Attribute rows whose header is gone, one row per such row.
    virtual RowSet<SourceMappingTabTableOrphanAttRow> GetOrphanAttRows() = 0;
    virtual RowSet<SourceMappingTabTableOrphanXatRow> GetOrphanXatRows() = 0;
    // One row per mapping that uses one of the names, holding the name's index in the list; an empty list
    // sends nothing.
    virtual RowSet<SourceMappingTabTableUsedNameRow> FindUsedTableNames(const std::vector<std::wstring>& names) = 0;
    virtual RowSet<SourceMappingTabTableUsedNameRow> FindUsedShortNames(const std::vector<std::wstring>& names) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetByProjectDescription(const std::wstring& description) = 0;
    virtual RowSet<SourceMappingTabTableRow> GetByGroupDescription(const std::wstring& description) = 0;
    // Every column but the key, the generation text and the where clause; false when no header has the key.
    virtual bool UpdateByKey(std::int32_t mappingKey, std::int32_t parentObjKey, const std::wstring& tableName,
                             const std::wstring& shortName, const std::wstring& description, std::int32_t buildKey,
                             std::int32_t updateKey, const std::wstring& attributes, const SourceMappingDocs& docs) = 0;
    // Only the keys given; with neither, nothing is sent and the result is true.
    virtual bool UpdateBuildKeyAndUpdateKey(std::int32_t mappingKey, std::optional<std::int32_t> buildKey,
                                            std::optional<std::int32_t> updateKey) = 0;
    // The generation text and where clause of a table object's header row, and its build, auto-add, template-link
    // and custom-generation attributes, into the mapping's header, attribute and extended-attribute rows; the
    // two attribute rows are made when missing. False, with the later rows left alone, when the mapping has
    // no header or the object no header row.
    virtual bool CopyAttributesFromTableObject(int objectType, std::int32_t objectKey, std::int32_t mappingKey) = 0;
    // The header with its column, attribute and extended-attribute rows, all or none.
    virtual void DeleteWithAttributes(std::int32_t mappingKey) = 0;
};
} // namespace Quorvelant::Dao
