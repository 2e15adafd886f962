#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingTabTable.h"
#include "rdbms/DatabaseType.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
class InsertImportedSourceMappingsJoin;

// qv_source_mapping_tab in the portable SQL; the variant of each repository database writes the copies of a
// header, whose read-back of the new key differs.
class SourceMappingTabTable : public ISourceMappingTabTable, protected RepositoryTable
{
public:
    SourceMappingTabTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The variant of a repository database; other types throw std::runtime_error.
    static std::unique_ptr<SourceMappingTabTable> Create(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement);

    std::int32_t InsertWithNumericKeys(std::int32_t parentObjKey, const std::wstring& tableName,
                                       const std::wstring& shortName, const std::wstring& description,
                                       std::int32_t buildKey, std::int32_t updateKey, const std::wstring& genSpec,
                                       const std::wstring& where, const std::wstring& attributes,
                                       const SourceMappingDocs& docs) override;
    std::int32_t InsertWithDefaults(std::int32_t parentObjKey, const std::wstring& tableName,
                                    const std::wstring& shortName) override;
    std::int32_t CopyMapping(std::int32_t parentObjKey, const std::wstring& tableName, const std::wstring& shortName,
                             std::int32_t sourceMappingKey) override;
    std::int32_t CopyMappingFromVersion(std::int32_t parentObjKey, const std::wstring& tableName,
                                        const std::wstring& shortName, std::int32_t sourceMappingKey,
                                        std::int32_t versionNo) override;
    RowSet<SourceMappingTabTableRow> GetByKey(std::int32_t mappingKey) override;
    RowSet<SourceMappingTabTableRow> GetByParentObjKey(std::int32_t parentObjKey) override;
    RowSet<SourceMappingTabTableRow> GetByParentObjectName(const std::wstring& objectName) override;
    RowSet<SourceMappingTabTableRow> GetByParentAndTableName(std::int32_t parentObjKey,
                                                             const std::wstring& tableName) override;
    RowSet<SourceMappingTabTableRow> GetByParentObjKeys(const std::set<std::int32_t>& parentObjKeys) override;
    RowSet<SourceMappingTabTableRow> GetByTableName(const std::wstring& tableName) override;
    RowSet<SourceMappingTabTableRow> GetByShortName(const std::wstring& shortName) override;
    std::int32_t CountByParentObjKey(std::int32_t parentObjKey) override;
    RowSet<SourceMappingTabTableRow> GetAll() override;
    RowSet<SourceMappingTabTableRow> GetOrphans() override;
    RowSet<SourceMappingTabTableOrphanAttRow> GetOrphanAttRows() override;
    RowSet<SourceMappingTabTableOrphanXatRow> GetOrphanXatRows() override;
    RowSet<SourceMappingTabTableUsedNameRow> FindUsedTableNames(const std::vector<std::wstring>& names) override;
    RowSet<SourceMappingTabTableUsedNameRow> FindUsedShortNames(const std::vector<std::wstring>& names) override;
    RowSet<SourceMappingTabTableRow> GetByProjectDescription(const std::wstring& description) override;
    RowSet<SourceMappingTabTableRow> GetByGroupDescription(const std::wstring& description) override;
    bool UpdateByKey(std::int32_t mappingKey, std::int32_t parentObjKey, const std::wstring& tableName,
                     const std::wstring& shortName, const std::wstring& description, std::int32_t buildKey,
                     std::int32_t updateKey, const std::wstring& attributes, const SourceMappingDocs& docs) override;
    bool UpdateBuildKeyAndUpdateKey(std::int32_t mappingKey, std::optional<std::int32_t> buildKey,
                                    std::optional<std::int32_t> updateKey) override;
    bool CopyAttributesFromTableObject(int objectType, std::int32_t objectKey, std::int32_t mappingKey) override;
    void DeleteWithAttributes(std::int32_t mappingKey) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;

    // Writes "FROM ... WHERE ..." of the header row a copy is made from.
    using CopySource = std::function<void(StatementText&)>;

    // Inserts a copy of the header that source selects, under the new parent and names, and returns its new
    // key, or -1 when source selects no row.
    virtual std::int32_t InsertCopy(std::int32_t parentObjKey, const std::wstring& tableName,
                                    const std::wstring& shortName, const CopySource& source) = 0;

    // InsertCopy by the key rule of the repository's database.
    std::int32_t InsertCopyReadingNewKey(std::int32_t parentObjKey, const std::wstring& tableName,
                                         const std::wstring& shortName, const CopySource& source);

private:
    // The import writes the build and update keys as look-ups by name, which the database evaluates.
    friend class InsertImportedSourceMappingsJoin;

    // The insert behind InsertWithNumericKeys, with the two keys as SQL expressions written as they are.
    std::int32_t InsertWithKeyExpressions(std::int32_t parentObjKey, const std::wstring& tableName,
                                          const std::wstring& shortName, const std::wstring& description,
                                          const std::wstring& buildKeyExpression,
                                          const std::wstring& updateKeyExpression, const std::wstring& genSpec,
                                          const std::wstring& where, const std::wstring& attributes,
                                          const SourceMappingDocs& docs);
    StatementText SelectHeaders() const;
    RowSet<SourceMappingTabTableRow> RunHeaderQuery(const StatementText& sql);
    RowSet<SourceMappingTabTableUsedNameRow> FindUsedNames(const std::vector<std::wstring>& names,
                                                           const wchar_t* column);
};
} // namespace Quorvelant::Dao
