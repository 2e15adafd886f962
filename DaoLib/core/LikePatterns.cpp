/*
 * Puts escape before each %, _ and escape character; with '!', the text "50%_x!" becomes
 * "50!%!_x!!".
 */
#include "DaoLib/core/LikePatterns.h"

namespace Quorvelant::Dao
{
std::wstring EscapeLikeWildcards(const std::wstring& text, wchar_t escape)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t c : text)
    {
        if (c == L'%' || c == L'_' || c == escape)
            escaped += escape;
        escaped += c;
    }
    return escaped;
}
} // namespace Quorvelant::Dao
