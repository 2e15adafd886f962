#include "DaoLib/core/LikePattern.h"

namespace Quorvelant::Dao
{
StatementText& operator<<(StatementText& sql, const LikePattern& pattern)
{
    std::wstring text = pattern.before;
    for (const wchar_t c : pattern.text)
    {
        if (c == L'%' || c == L'_' || c == L'\\')
            text += L'\\';
        text += c;
    }
    text += pattern.after;
    if (pattern.function)
        return sql << pattern.function << L"(" << Literal{text} << L") ESCAPE '\\'";
    return sql << Literal{text} << L" ESCAPE '\\'";
}
} // namespace Quorvelant::Dao
