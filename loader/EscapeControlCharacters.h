#pragma once

#include "platform/CString.h"

// A copy of the text that shows each control character as an escape ("\n", "\r", "\t", else "\x" and two
// hexadecimal digits): a name written into the run log stays on its line and forges no other.
CString EscapeControlCharacters(const CString& text);

// Whether the text holds a control character (below 32, or 127).
bool HoldsControlCharacter(const CString& text);
