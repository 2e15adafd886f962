#pragma once

#include "platform/CString.h"

#include <vector>

namespace Quorvelant
{
// Appends the lines that split the last non-empty line of the trigger file named by fileVariable at the
// separator into leadingFields single fields and one field with the rest (variables A, B, ...), double
// their single quotes (and, when asked, their double quotes) and store each defined field as the parameter
// prefix + "_" + its position from 0: commandHead + "'name','value','script load'" + commandTail. The
// stored arguments stand inside a double-quoted argument of the command; the prefix is escaped for that
// place (SQL literal and batch line), the command texts are inserted unchanged.
void AppendBatchTriggerParsing(std::vector<CString>& lines, const CString& fileVariable, const CString& separator,
                               const CString& prefix, int leadingFields, const CString& commandHead,
                               const CString& commandTail, bool doubleQuotes);

// A text for an SQL string literal inside a double-quoted argument of a batch line on which delayed
// expansion is on and which holds an exclamation mark of its own.
CString EscapeQuotedSqlTextOnDelayedLine(const CString& text);
} // namespace Quorvelant
