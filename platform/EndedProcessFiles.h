#pragma once

#include <string>
#include <string_view>

namespace Quorvelant::Platform
{
// The name of a file that belongs to this process while it runs: the prefix, this process's id, "-" and
// the rest.
std::string ProcessFileName(std::string_view prefix, std::string_view rest);

// Removes the files of the folder named as ProcessFileName names them, with that prefix, when the process
// of the id no longer runs: what a process killed before it could remove its files left behind. Only
// regular files of this user go; a link (whatever it points to), a folder, another user's file and the
// file of a running process stay.
void RemoveFilesOfEndedProcesses(const std::string& folder, std::string_view prefix);
} // namespace Quorvelant::Platform
