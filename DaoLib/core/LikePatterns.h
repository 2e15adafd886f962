#pragma once

#include <string>

namespace Quorvelant::Dao
{
// The escape character of the LIKE patterns built from a caller's text, and the clause that names it.
constexpr wchar_t LikeEscapeCharacter = L'!';
constexpr const wchar_t* LikeEscapeClause = L" ESCAPE '!'";

// The text with %, _ and the escape character itself escaped, so that it matches only itself inside a LIKE
// pattern that ends in LikeEscapeClause. The single quotes are left for the literal to double.
std::wstring EscapeLikeWildcards(const std::wstring& text);
} // namespace Quorvelant::Dao
