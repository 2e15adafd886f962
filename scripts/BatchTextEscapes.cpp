#include "scripts/BatchTextEscapes.h"

#include "scripts/EscapeForBatch.h"

namespace Quorvelant
{
CString EscapeBatchRemark(const CString& text)
{
    return EscapeForBatch(text, 0, 1, 1, false);
}

CString EscapeBatchBare(const CString& text, bool escapeClosingParenthesis)
{
    // A double quote would switch the escapes after it off: it is escaped too.
    CString escaped = EscapeForBatch(text, 0, 1, escapeClosingParenthesis ? 0 : 1, true);
    escaped.Replace("\"", "^\"");
    return escaped;
}
} // namespace Quorvelant
