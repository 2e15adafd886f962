/*
 * Appends a separator or character only to non-empty text that does not already end in it;
 * WithTrailingChar copies the text and applies AppendCharIfMissing to the copy.
 */
#include "scripts/EnsureTrailingPathSeparator.h"

namespace Quorvelant
{
CString EnsureTrailingPathSeparator(const CString& folder)
{
    CString copy = folder;
    copy.Trim();
    if (copy.IsEmpty())
        return copy;
    const char last = copy[copy.GetLength() - 1];
    if (last == '\\' || last == '/')
        return copy;
    // FindOneOf looks for either ':' or a backslash: "C:temp" becomes "C:temp\", while "/opt/x"
    // becomes "/opt/x/".
    copy += (copy.FindOneOf(":\\") >= 0) ? '\\' : '/';
    return copy;
}

CString WithTrailingChar(const CString& text, char ch, bool trim)
{
    CString copy = text;
    AppendCharIfMissing(copy, ch, trim);
    return copy;
}

void AppendCharIfMissing(CString& text, char ch, bool trim)
{
    if (trim)
        text.Trim();
    if (!text.IsEmpty() && text[text.GetLength() - 1] != ch)
        text += ch;
}
} // namespace Quorvelant
