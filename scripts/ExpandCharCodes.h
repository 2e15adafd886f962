#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// Replaces the first CHAR(n) notation of a delimiter text (any letter case) by the character of code n
// modulo 256; later notations stay as written. Code 0 ends the text before the notation, as the
// zero-terminated delimiter buffers that receive it would. Codes from 128 on give that code point in UTF-8,
// so the delimiter stays valid narrow text.
CString ExpandCharCodes(const CString& text);
} // namespace Quorvelant
