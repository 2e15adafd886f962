#pragma once

#include "DaoLib/core/RepositoryTable.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/organisation/IObjGenTextTable.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// Generation texts on every repository database but Teradata, which has its own variant.
class ObjGenTextTable : public IObjGenTextTable, protected RepositoryTable
{
public:
    // The most characters a generation text holds: the base column less the marker, and two extensions.
    static constexpr std::size_t MaxLength = 11991;
    ObjGenTextTable(RepositoryContext context, std::shared_ptr<Rdbms::IStatement> statement);

    std::wstring GetGenSpec(int objectType, std::int32_t key, std::optional<wchar_t> operationType) override;
    void SetGenSpec(int objectType, std::int32_t key, std::optional<wchar_t> operationType,
                    const std::wstring& text) override;
    // Makes the text empty.
    void ResetGenSpecText(std::wstring& text) override;

private:
    struct SplitText
    {
        std::wstring base;
        std::wstring extension1;
        std::wstring extension2;
    };
    static SplitText Split(const std::wstring& text);
    std::wstring UpdateSourceMappingGenSpec(std::int32_t key, const std::wstring& base) const;
    std::wstring MergeSourceMappingGenSpecExtensions(std::int32_t key, const SplitText& split) const;
    std::wstring UpdateTableGenSpec(int objectType, std::int32_t key, const std::wstring& base) const;
    std::wstring MergeTableGenSpecExtensions(std::int32_t key, const SplitText& split) const;
    std::wstring MergeSourceMappingCustomGenSpec(std::int32_t key, const SplitText& split) const;
    std::wstring MergeTableCustomGenSpec(std::int32_t key, const SplitText& split) const;
};
} // namespace Quorvelant::Dao
