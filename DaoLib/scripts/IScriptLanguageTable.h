#pragma once

#include "DaoLib/core/RowSet.h"
#include "DaoLib/scripts/ScriptLanguageTableRow.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// The user-defined script languages of qv_script_language.
class IScriptLanguageTable
{
public:
    virtual ~IScriptLanguageTable() = default;
    // In name order.
    virtual RowSet<ScriptLanguageTableRow> GetAll() = 0;
    virtual std::optional<ScriptLanguageTableRow> GetByKey(std::int32_t key) = 0;
    // Ignores letter case.
    virtual std::optional<ScriptLanguageTableRow> GetByName(const std::wstring& name) = 0;
    // The database assigns the key, which is not read back.
    virtual void Insert(const std::wstring& name, const std::wstring& description, const std::wstring& fileExtension,
                        const std::wstring& command) = 0;
    virtual void UpdateByKey(std::int32_t key, const std::wstring& name, const std::wstring& description,
                             const std::wstring& fileExtension, const std::wstring& command) = 0;
    // Also clears the script and template headers' references to the language.
    virtual void DeleteByKey(std::int32_t key) = 0;
};
} // namespace Quorvelant::Dao
