#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Quorvelant::Platform
{
// The system name of a shared-memory object or semaphore: "/" + name. Throws std::system_error (EINVAL)
// for a name that is empty, longer than 200 characters or holds anything but letters, digits, '_' and '-',
// so that a name received from a peer can never reach outside the shared-memory folder.
std::string MakeIpcPath(const std::string& name);
} // namespace Quorvelant::Platform

namespace Quorvelant::Platform
{
// Removes the shared-memory objects and semaphores of this user whose names start with one of the prefixes
// followed by the creating process's id and "_", when that process no longer runs: what a creator killed
// before it could remove its names left behind. Objects of running processes and of other users stay.
void RemoveIpcObjectsOfEndedProcesses(std::initializer_list<std::string_view> prefixes);
} // namespace Quorvelant::Platform
