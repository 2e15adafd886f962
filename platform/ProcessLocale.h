#pragma once

namespace Quorvelant::Platform
{
// Takes the environment's locale and, when its character set is not UTF-8, switches the character type
// to C.UTF-8: ODBC drivers convert text with the process locale and would drop non-ASCII values under "C".
// Returns true when the character type is UTF-8 afterwards.
bool InitialiseProcessLocale();
} // namespace Quorvelant::Platform
