#pragma once

#include <string>

namespace Quorvelant::Dao
{
// The escape character of the LIKE patterns built from a caller's text, and the clause that names it.
constexpr wchar_t LikeEscapeCharacter = L'!';
constexpr const wchar_t* LikeEscapeClause = L" ESCAPE '!'";

// The text with %, _ and escape itself each preceded by escape, so that it matches only itself inside a LIKE
// pattern whose ESCAPE clause names escape. The single quotes are left for the literal to double.
std::wstring EscapeLikeWildcards(const std::wstring& text, wchar_t escape);

// The same with LikeEscapeCharacter, for a pattern that ends in LikeEscapeClause.
inline std::wstring EscapeLikeWildcards(const std::wstring& text)
{
    return EscapeLikeWildcards(text, LikeEscapeCharacter);
}
} // namespace Quorvelant::Dao
