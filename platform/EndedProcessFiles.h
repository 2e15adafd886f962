#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace Quorvelant::Platform
{
// The process id that a name of the form prefix, id, separator and a rest carries; 0 for any other form.
pid_t ProcessIdInName(std::string_view name, std::string_view prefix, char separator);

// Whether the process of the id runs; one that this user may not signal counts as running.
bool IsProcessRunning(pid_t pid);

// The name of a file that belongs to this process while it runs: the prefix, this process's id, "-" and
// the rest.
std::string ProcessFileName(std::string_view prefix, std::string_view rest);

// Removes the files of the folder named as ProcessFileName names them, with that prefix, when the process
// of the id no longer runs: what a process killed before it could remove its files left behind. Only
// regular files of this user go; a link (whatever it points to), a folder, another user's file and the
// file of a running process stay.
void RemoveFilesOfEndedProcesses(const std::string& folder, std::string_view prefix);
} // namespace Quorvelant::Platform
