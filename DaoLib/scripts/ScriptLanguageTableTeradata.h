/*
 * Binds the script-language table to a Teradata repository: the class declares its own Insert and
 * reports DatabaseTeradata as its database type.
 */
#pragma once

#include "DaoLib/scripts/ScriptLanguageTable.h"

namespace Quorvelant::Dao
{
// qv_script_language on a Teradata repository.
class ScriptLanguageTableTeradata : public ScriptLanguageTable
{
public:
    using ScriptLanguageTable::ScriptLanguageTable;

    void Insert(const std::wstring& name, const std::wstring& description, const std::wstring& fileExtension,
                const std::wstring& command) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseTeradata; }
};
} // namespace Quorvelant::Dao
