#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/sourcemapping/ISourceMappingParentColTable.h"
#include "rdbms/DatabaseType.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The parent's column table in the portable SQL; the variant of each repository database writes its text
// functions.
class SourceMappingParentColTable : public ISourceMappingParentColTable, protected RepositoryTable
{
public:
    SourceMappingParentColTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    // The variant of a repository database; other types throw std::runtime_error.
    static std::unique_ptr<SourceMappingParentColTable> Create(RepositoryContext context,
                                                               std::shared_ptr<Rdbms::IStatement> statement);

    bool ClearParentColumnSources(int parentObjectType, std::int32_t parentObjKey) override;
    bool CopyMappingToParentColumns(int parentObjectType, std::int32_t parentObjKey, std::int32_t mappingKey) override;

protected:
    // The dialect's 1-based position of needle in text, 0 when it is not there.
    virtual std::wstring Position(const std::wstring& needle, const std::wstring& text) const = 0;
    // text without the 12 characters of the marker at the given position.
    virtual std::wstring WithoutMarkerAt(const std::wstring& text, const std::wstring& position) const;
    // The two texts joined.
    virtual std::wstring Concatenation(const std::wstring& first, const std::wstring& second) const;
};
} // namespace Quorvelant::Dao
