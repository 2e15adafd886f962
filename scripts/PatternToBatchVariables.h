#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// Turns a folder and a file-name pattern with "$" tokens (sequence, date and time parts) into a quoted
// batch path that refers to the script's SEQUENCE, YYYY, YY, MM, DD, HH, MI and SS variables; "$$" gives one
// "$". The folder is joined to the pattern as it is. Returns true when the target uses a date or time
// variable, which the script must then define before it uses the target.
bool PatternToBatchVariables(const CString& folder, const CString& pattern, CString& target);
} // namespace Quorvelant
