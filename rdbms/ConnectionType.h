#pragma once

namespace Quorvelant
{
// The type of a connection: the index of its type letter (dc_type) in "", "D", "O", "U", "W", "M", "A", "H",
// "Z". Letters without a role of their own are named by the letter.
enum ConnectionType : int
{
    ConnectionTypeNone = 0,
    // The type of a connection whose letter is empty; a database, as "O" and "M" are.
    ConnectionTypeD = 1,
    ConnectionTypeO = 2,
    // A Unix host, reached over SSH.
    ConnectionTypeUnix = 3,
    // A Windows host: its files are copied, not extracted.
    ConnectionTypeWindows = 4,
    ConnectionTypeM = 5,
    ConnectionTypeA = 6,
    // A Hadoop host, reached over SSH as a Unix host is.
    ConnectionTypeHadoop = 7,
    ConnectionTypeZ = 8,
};
} // namespace Quorvelant
