#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// The escapes of repository texts that the generated batch scripts share, over EscapeForBatch.

// A repository text in a REM line: the line is read for percent signs, and a caret at its end would carry
// the next line into the remark.
CString EscapeBatchRemark(const CString& text);

// A repository text as the bare value of a SET or an echo, or as arguments of a program, on a line that runs
// with delayed expansion: it stays data (blanks keep separating a program's arguments). A script whose bare
// texts may stand inside a bracketed block has their closing parenthesis escaped as well.
CString EscapeBatchBare(const CString& text, bool escapeClosingParenthesis);
} // namespace Quorvelant
