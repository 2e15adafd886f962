/*
 * Turns a script-language row into the script writer's ScriptLanguage, taking only its checked
 * file extension and its command.
 */
#include "DaoLib/scripts/ScriptLanguageTableLanguages.h"

#include "rdbms/ColumnData.h"

namespace Quorvelant::Dao
{
std::optional<ScriptLanguage> ScriptLanguageTableLanguages::GetByKey(int32_t key)
{
    const std::optional<ScriptLanguageTableRow> row = table->GetByKey(key);
    // An unknown key gives no language, not an error.
    if (!row)
        return std::nullopt;
    ScriptLanguage language;
    // Throws std::invalid_argument here for a stored extension that fails the check.
    language.fileExtension = row->GetFileExtension();
    language.command = Rdbms::WideColumnToWString(row->sl_command);
    return language;
}
} // namespace Quorvelant::Dao
