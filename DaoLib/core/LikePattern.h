#pragma once

#include "DaoLib/core/StatementText.h"

#include <string>

namespace Quorvelant::Dao
{
// A LIKE pattern that holds a caller's text literally: before + text + after as a quoted literal, with
// "%", "_" and the escape character "\" in the text escaped, followed by its ESCAPE clause. before and
// after are fixed pattern pieces ("%" and the like), written as they are. A function ("LOWER", say) is
// applied to the literal, inside the ESCAPE clause.
struct LikePattern
{
    const wchar_t* before;
    const std::wstring& text;
    const wchar_t* after;
    const wchar_t* function = nullptr;
};

StatementText& operator<<(StatementText& sql, const LikePattern& pattern);
} // namespace Quorvelant::Dao
