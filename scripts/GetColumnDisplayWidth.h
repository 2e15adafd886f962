#pragma once

#include "platform/CString.h"

namespace Quorvelant
{
// Characters that the text form of a SQL Server column type takes in a fixed-width export. The type is
// matched by prefix, so "integer" counts as int and "datetime2" as datetime; a length that is missing or
// not a number (max) counts as 0.
unsigned int GetColumnDisplayWidth(const CString& dataType);
} // namespace Quorvelant
