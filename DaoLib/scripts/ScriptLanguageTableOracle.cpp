/*
 * Oracle variant of the script-language insert: one INSERT whose key is the next value of
 * qv_script_language_seq, followed by the four literals.
 */
#include "DaoLib/scripts/ScriptLanguageTableOracle.h"

#include "DaoLib/core/NewKeyInserts.h"
#include "DaoLib/core/TableStatements.h"

namespace Quorvelant::Dao
{
// The key comes from the sequence.
void ScriptLanguageTableOracle::Insert(const std::wstring& name, const std::wstring& description,
                                       const std::wstring& fileExtension, const std::wstring& command)
{
    StatementText sql = NewStatementText();
    // The sequence value comes first in VALUES, matching sl_key at the head of the column list.
    sql << L"INSERT INTO " << Table{L"qv_script_language"} << L"\n"
        << L"(sl_key, sl_name, sl_description, sl_file_extension, sl_command)\n"
        << L"VALUES (\n"
        << GetNewKeyValue(DatabaseOracle, L"qv_script_language_seq") << L",\n";
    WriteValues(sql, name, description, fileExtension, command);
    // Closes the VALUES list that WriteValues leaves open after the command.
    sql << L"\n)";
    RunStatement(GetStatement(), sql.Finish());
}
} // namespace Quorvelant::Dao
