/*
 * Binds the script-language table to a SQL Server repository: Insert uses the identity-key insert,
 * and the database type reported is DatabaseSqlServer.
 */
#pragma once

#include "DaoLib/scripts/ScriptLanguageTable.h"

namespace Quorvelant::Dao
{
// qv_script_language on a SQL Server repository.
class ScriptLanguageTableSqlServer : public ScriptLanguageTable
{
public:
    using ScriptLanguageTable::ScriptLanguageTable;

    void Insert(const std::wstring& name, const std::wstring& description, const std::wstring& fileExtension,
                const std::wstring& command) override;

protected:
    DatabaseType GetDatabaseType() const override { return DatabaseSqlServer; }
};
} // namespace Quorvelant::Dao
