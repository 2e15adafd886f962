#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace Quorvelant::Platform
{
// Whether the part of a name after its process id and separator is what the name's maker writes there.
using NameRestForm = std::function<bool(std::string_view rest)>;

// The number at the start of text as std::to_string writes it (digits, no sign, no leading zero), up to max;
// taken off text. Nothing is taken from text of another form.
std::optional<uint64_t> TakeDecimal(std::string_view& text, uint64_t max = UINT64_MAX);

// The process id that a name of the form prefix, id (as std::to_string writes it), separator and a rest of
// that form carries; 0 for any other form.
pid_t ProcessIdInName(std::string_view name, std::string_view prefix, char separator, const NameRestForm& restForm);

// Whether the name in the folder (a descriptor, or AT_FDCWD for a path) is a regular file of this user; a
// link is not followed.
bool IsOwnRegularFile(int folder, const char* name);

// Whether the process of the id runs; one that this user may not signal counts as running.
bool IsProcessRunning(pid_t pid);

// The name of a file that belongs to this process while it runs: the prefix, this process's id, "-" and
// the rest.
std::string ProcessFileName(std::string_view prefix, std::string_view rest);

// Removes the files of the folder named as ProcessFileName names them, with that prefix and a rest of that
// form, when the process of the id no longer runs: what a process killed before it could remove its files left behind. Only
// regular files of this user go; a link (whatever it points to), a folder, another user's file and the
// file of a running process stay.
void RemoveFilesOfEndedProcesses(const std::string& folder, std::string_view prefix, const NameRestForm& restForm);
} // namespace Quorvelant::Platform
