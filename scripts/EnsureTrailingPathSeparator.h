#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// A folder text, trimmed of white space, that ends in a separator so that a file name can follow: a
// backslash for a Windows path (one holding ":" or a backslash), "/" otherwise. An empty folder stays empty.
CString EnsureTrailingPathSeparator(const CString& folder);

// A copy, trimmed of white space at both ends when trim is set, with ch appended unless the copy is empty
// or already ends in it.
CString WithTrailingChar(const CString& text, char ch, bool trim);

// The same rule, applied to the text in place.
void AppendCharIfMissing(CString& text, char ch, bool trim);
} // namespace Quorvelant
