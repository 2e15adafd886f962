/*
 * Declares the qv_source_mapping_xat access used on every supported repository database. Create
 * chooses a variant class, while each statement is defined in this base.
 */
#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingXatTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// qv_source_mapping_xat; the same statements on every repository database.
class SourceMappingXatTable : public ISourceMappingXatTable, protected RepositoryTable
{
public:
    // Must stay public: the variants inherit it through using-declarations, which keep its access,
    // and Create builds them with std::make_unique.
    SourceMappingXatTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The variant of a repository database; other types throw std::runtime_error.
    static std::unique_ptr<SourceMappingXatTable> Create(RepositoryContext context,
                                                         std::shared_ptr<Rdbms::IStatement> statement);

    void CopyToMapping(std::int32_t targetMappingKey, std::int32_t sourceMappingKey) override;
    // Reads the snapshot rows for sourceMappingKey at versionNo and writes them to the live table
    // under targetMappingKey.
    void CopyFromVersion(std::int32_t targetMappingKey, std::int32_t sourceMappingKey, std::int32_t versionNo) override;
    RowSet<SourceMappingXatTableRow> GetByMappingKey(std::int32_t mappingKey) override;

    // One row.
    void Insert(std::int32_t mappingKey, const std::wstring& customGenSpec, const std::wstring& customGenSpecExtend1,
                const std::wstring& customGenSpecExtend2, const std::wstring& customWhere,
                const std::wstring& customWhereExtend1, const std::wstring& customWhereExtend2);
};
} // namespace Quorvelant::Dao
