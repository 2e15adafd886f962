/*
 * Reads a script-language row's file extension and holds the rule that limits an extension to
 * letters, digits and underscores.
 */
#include "DaoLib/scripts/ScriptLanguageTableRow.h"

#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"

#include <regex>
#include <stdexcept>

namespace Quorvelant::Dao
{
std::wstring ScriptLanguageTableRow::GetFileExtension() const
{
    std::wstring fileExtension = Rdbms::WideColumnToWString(sl_file_extension);
    // Checked before it is returned, so a caller never receives a failing extension.
    CheckScriptFileExtension(fileExtension);
    return fileExtension;
}

void CheckScriptFileExtension(const std::wstring& fileExtension)
{
    // regex_match needs the whole text to match: "sh" and "" pass, "../sh" fails on its dots and
    // slash.
    static const std::wregex Allowed(L"[A-Za-z0-9_]*");
    if (!std::regex_match(fileExtension, Allowed))
        throw std::invalid_argument("The script file extension [" + Platform::WideToUtf8(fileExtension)
                                    + "] may hold only letters, digits and underscores");
}
} // namespace Quorvelant::Dao
