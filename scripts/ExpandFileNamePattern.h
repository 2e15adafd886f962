#pragma once

#include "platform/CString.h"

#include <ctime>

namespace Quorvelant
{
// Replaces the "$"-delimited date, time and sequence tokens of a file-name pattern: SEQUENCE, YYYY, YY,
// MM, DD, HH, MI and SS, alone or combined in one token ("$YYYYMMDD$"), in any letter case. The date and
// time are the local ones at the call.
CString ExpandFileNamePattern(const CString& pattern, int sequence);

// The same with the local date and time given.
CString ExpandFileNamePattern(const CString& pattern, int sequence, const std::tm& localTime);
} // namespace Quorvelant
