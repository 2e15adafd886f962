#pragma once

namespace Quorvelant
{
// How a load table is loaded: its load type letter (lt_type) together with the type letter of its source
// connection and whether it has a script.
enum LoadMethod : int
{
    LoadMethodUnknown = -1,
    LoadMethodTypeE = 0,
    LoadMethodTypeD = 1,
    LoadMethodTypeO = 2,
    // "N" from any source but a Unix or Hadoop host.
    LoadMethodNativeOdbc = 3,
    LoadMethodTypeI = 4,
    LoadMethodTypeT = 5,
    LoadMethodTypeTWithScript = 6,
    // "F" and "S" from a Windows host ("W").
    LoadMethodWindowsFile = 7,
    LoadMethodWindowsScript = 8,
    LoadMethodTypeX = 9,
    // "F" and "S" from any other source.
    LoadMethodFile = 10,
    LoadMethodScript = 11,
    // "N" from a Unix ("U") or Hadoop ("H") host.
    LoadMethodHostNative = 12,
    LoadMethodTypeA = 14,
    // "S" from an "O", "D" or "Z" connection: the script brings its own connection.
    LoadMethodScriptConnection = 15,
};
} // namespace Quorvelant
