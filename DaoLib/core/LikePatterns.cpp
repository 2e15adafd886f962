#include "DaoLib/core/LikePatterns.h"

namespace Quorvelant::Dao
{
std::wstring EscapeLikeWildcards(const std::wstring& text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t c : text)
    {
        if (c == L'%' || c == L'_' || c == LikeEscapeCharacter)
            escaped += LikeEscapeCharacter;
        escaped += c;
    }
    return escaped;
}
} // namespace Quorvelant::Dao
