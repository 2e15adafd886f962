#pragma once

namespace Quorvelant
{
// Bitness of an ODBC data source: 0 is "32" (served by the shared-memory helper), 1 is "64" (in process).
enum Architecture : int
{
    Architecture32 = 0,
    Architecture64 = 1,
};
} // namespace Quorvelant
