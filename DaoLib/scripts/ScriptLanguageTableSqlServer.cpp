/*
 * SQL Server variant of the script-language insert; the identity column supplies sl_key, so the
 * shared identity-key insert does the work.
 */
#include "DaoLib/scripts/ScriptLanguageTableSqlServer.h"

namespace Quorvelant::Dao
{
// The database assigns the key.
void ScriptLanguageTableSqlServer::Insert(const std::wstring& name, const std::wstring& description,
                                          const std::wstring& fileExtension, const std::wstring& command)
{
    InsertWithIdentityKey(name, description, fileExtension, command);
}
} // namespace Quorvelant::Dao
