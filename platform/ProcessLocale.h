#pragma once

namespace Quorvelant::Platform
{
// Takes the environment's character type (numbers stay in the "C" form) and, when it is not UTF-8, switches it
// to C.UTF-8: ODBC drivers convert text with the process locale and would drop non-ASCII values under "C".
// Returns true when the character type is UTF-8 afterwards.
bool InitialiseProcessLocale();
} // namespace Quorvelant::Platform
