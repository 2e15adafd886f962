/*
 * Writes a LikePattern as an escaped literal with a backslash ESCAPE clause: before "%", text
 * "a_b" and after "%" give '%a\_b%' ESCAPE '\'.
 */
#include "DaoLib/core/LikePattern.h"

#include "DaoLib/core/LikePatterns.h"

namespace Quorvelant::Dao
{
StatementText& operator<<(StatementText& sql, const LikePattern& pattern)
{
    const std::wstring text = pattern.before + EscapeLikeWildcards(pattern.text, L'\\') + pattern.after;
    if (pattern.function)
        return sql << pattern.function << L"(" << Literal{text} << L") ESCAPE '\\'";
    return sql << Literal{text} << L" ESCAPE '\\'";
}
} // namespace Quorvelant::Dao
