#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingAttTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
class InsertImportedSourceMappingsJoin;

// qv_source_mapping_att; the same statements on every repository database.
class SourceMappingAttTable : public ISourceMappingAttTable, protected RepositoryTable
{
public:
    SourceMappingAttTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The variant of a repository database; other types throw std::runtime_error.
    static std::unique_ptr<SourceMappingAttTable> Create(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement);

    void CopyToMapping(std::int32_t targetMappingKey, std::int32_t sourceMappingKey) override;
    void CopyFromVersion(std::int32_t targetMappingKey, std::int32_t sourceMappingKey, std::int32_t versionNo) override;
    RowSet<SourceMappingAttTableRow> GetByMappingKey(std::int32_t mappingKey) override;

    // One row; an absent template key is written as NULL.
    void Insert(std::int32_t mappingKey, const std::wstring& genSpecExtend1, const std::wstring& genSpecExtend2,
                const std::wstring& whereExtend1, const std::wstring& whereExtend2, const std::wstring& buildParameter,
                const std::wstring& autoadd1, const std::wstring& autoadd2, const std::wstring& autoadd3,
                const std::wstring& autoadd4, const std::wstring& autoadd5, const std::wstring& autoaddProc,
                std::optional<std::int32_t> updateTemplateKey, std::optional<std::int32_t> customTemplateKey);

private:
    // The import writes the template keys as look-ups by name, which the database evaluates.
    friend class InsertImportedSourceMappingsJoin;

    // The insert behind Insert, with the two template keys as SQL expressions written as they are.
    void InsertWithTemplateKeyExpressions(std::int32_t mappingKey, const std::wstring& genSpecExtend1,
                                          const std::wstring& genSpecExtend2, const std::wstring& whereExtend1,
                                          const std::wstring& whereExtend2, const std::wstring& buildParameter,
                                          const std::wstring& autoadd1, const std::wstring& autoadd2,
                                          const std::wstring& autoadd3, const std::wstring& autoadd4,
                                          const std::wstring& autoadd5, const std::wstring& autoaddProc,
                                          const std::wstring& updateTemplateKeyExpression,
                                          const std::wstring& customTemplateKeyExpression);
};
} // namespace Quorvelant::Dao
