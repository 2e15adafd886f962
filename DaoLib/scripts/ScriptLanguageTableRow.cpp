#include "DaoLib/scripts/ScriptLanguageTableRow.h"

#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"

#include <regex>
#include <stdexcept>

namespace Quorvelant::Dao
{
std::vector<Rdbms::ColumnBinding> ScriptLanguageTableRow::GetColumnBindings()
{
    return {
        {L"sl_key", &sl_key, 1, 0},
        {L"sl_name", &sl_name, 64, 0},
        {L"sl_description", &sl_description, 4000, 0},
        {L"sl_file_extension", &sl_file_extension, 64, 0},
        {L"sl_command", &sl_command, 256, 0},
    };
}

std::wstring ScriptLanguageTableRow::GetFileExtension() const
{
    std::wstring fileExtension = Rdbms::WideColumnToWString(sl_file_extension);
    CheckScriptFileExtension(fileExtension);
    return fileExtension;
}

void CheckScriptFileExtension(const std::wstring& fileExtension)
{
    static const std::wregex allowed(L"[A-Za-z0-9_]*");
    if (!std::regex_match(fileExtension, allowed))
        throw std::invalid_argument("The script file extension [" + Platform::WideToUtf8(fileExtension)
                                    + "] may hold only letters, digits and underscores");
}
} // namespace Quorvelant::Dao
