#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingColTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
class InsertImportedSourceMappingsJoin;

// qv_source_mapping_col in the portable SQL; the variant of each repository database names its functions for
// the position of a text in another and for a text's length.
class SourceMappingColTable : public ISourceMappingColTable, protected RepositoryTable
{
public:
    SourceMappingColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The variant of a repository database; other types throw std::runtime_error.
    static std::unique_ptr<SourceMappingColTable> Create(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement);

    bool InsertWithParentColKey(std::int32_t mappingKey, std::int32_t parentColKey,
                                const SourceMappingColumnTexts& texts) override;
    bool InsertForColumnsOfObject(int objectType, std::int32_t objKey, std::int32_t mappingKey) override;
    bool AddColumnToMappingsOfParent(std::int32_t parentObjKey, std::int32_t parentColKey) override;
    bool CopyParentColumnMappings(std::int32_t oldParentColKey, std::int32_t newParentColKey,
                                  std::int32_t parentObjKey) override;
    void CopyMappingColumns(int oldObjectType, int newObjectType, std::int32_t newParentObjKey,
                            std::int32_t newMappingKey, std::int32_t oldMappingKey) override;
    void CopyFromVersion(int oldObjectType, int newObjectType, std::int32_t newParentObjKey, std::int32_t newMappingKey,
                         std::int32_t oldMappingKey, std::int32_t versionNo) override;
    RowSet<SourceMappingColTableRow> GetByMappingKey(std::int32_t mappingKey) override;
    RowSet<SourceMappingColTableRow> GetByMappingKeyAndParentColKey(std::int32_t mappingKey,
                                                                    std::int32_t parentColKey) override;
    RowSet<SourceMappingColTableRow> GetOrphans() override;
    RowSet<SourceMappingColTableRow> GetWithoutParentColumn(const std::set<int>& objectTypes) override;
    bool UpdateColumns(std::int32_t mappingKey, std::int32_t parentColKey, const ColumnsToUpdate& values) override;
    bool MergeFromParentColumns(int objectType, std::int32_t parentObjKey, std::int32_t mappingKey) override;
    bool FillEmptySourceTable(std::int32_t mappingKey, const std::wstring& tableName) override;
    bool SetSourceTable(std::int32_t mappingKey, const std::wstring& tableName) override;
    bool RenameSourceTable(std::int32_t mappingKey, const std::wstring& oldTableName,
                           const std::wstring& newTableName) override;
    bool SetSourceTableForParentColumns(std::int32_t mappingKey, const std::vector<std::int32_t>& parentColKeys,
                                        const std::wstring& tableName) override;
    bool DeleteByMappingKey(std::int32_t mappingKey) override;
    bool DeleteByParentObjectAndParentColKey(std::int32_t parentColKey, std::int32_t objKey) override;
    bool DeleteByMappingKeyAndParentColKey(std::int32_t mappingKey, std::int32_t parentColKey) override;

protected:
    virtual DatabaseType GetDatabaseType() const = 0;
    // The dialect's position of the text 'MANUAL_JOIN;' in the expression, 0 when it is not there.
    virtual std::wstring MarkerPosition(const std::wstring& expression) const = 0;
    // The dialect's function for the length of a text.
    virtual const wchar_t* LengthFunction() const = 0;

private:
    // The import writes the parent column as a look-up by name, which the database evaluates.
    friend class InsertImportedSourceMappingsJoin;

    bool InsertWithParentColExpression(std::int32_t mappingKey, const std::wstring& parentColExpression,
                                       const SourceMappingColumnTexts& texts);
    void CopyColumns(int oldObjectType, int newObjectType, std::int32_t newParentObjKey, std::int32_t newMappingKey,
                     std::int32_t oldMappingKey, const std::optional<std::int32_t>& versionNo);
};
} // namespace Quorvelant::Dao
