/*
 * Db2 variant of the script-language insert, which hands the row to the shared identity-key insert
 * so the database assigns sl_key.
 */
#include "DaoLib/scripts/ScriptLanguageTableDb2.h"

namespace Quorvelant::Dao
{
// The database assigns the key.
void ScriptLanguageTableDb2::Insert(const std::wstring& name, const std::wstring& description,
                                    const std::wstring& fileExtension, const std::wstring& command)
{
    InsertWithIdentityKey(name, description, fileExtension, command);
}
} // namespace Quorvelant::Dao
