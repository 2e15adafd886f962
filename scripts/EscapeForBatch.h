#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// Escapes a text so that the command interpreter reads it back unchanged in one position of a batch line.
// quoting: 0 bare, 1 inside double quotes that are added here, 2 inside double quotes that the line
// already has. level (bare text only): 0 for a bare word or argument, which also escapes the argument
// separators; 2 for the tripled carets of a text that is parsed twice more; any other value for single
// carets. keepClosingParenthesis 1 leaves ")" as it is. delayedExpansion says whether it is on where the
// text will stand.
CString EscapeForBatch(const CString& text, int quoting, int level, int keepClosingParenthesis, bool delayedExpansion);
} // namespace Quorvelant
