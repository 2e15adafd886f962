/*
 * Builds SQL text pieces: comma-joined column lists and quoted string literals.
 */
#include "rdbms/SqlText.h"

namespace Quorvelant::Rdbms
{
std::wstring JoinColumnNames(const std::vector<ColumnBinding>& columns)
{
    std::wstring joined;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        if (i > 0)
            joined += L", ";
        joined += columns[i].columnName;
    }
    return joined;
}

std::wstring EscapeSqlQuotes(const std::wstring& text)
{
    std::wstring escaped;
    // Reserving twice the size covers a text made only of quotes. Example: O'Brien becomes
    // O''Brien, and QuoteSqlLiteral makes it 'O''Brien'.
    escaped.reserve(text.size() * 2);
    for (const wchar_t c : text)
    {
        escaped += c;
        if (c == L'\'')
            escaped += c;
    }
    return escaped;
}

std::wstring QuoteSqlLiteral(const std::wstring& text)
{
    return L"'" + EscapeSqlQuotes(text) + L"'";
}
} // namespace Quorvelant::Rdbms
