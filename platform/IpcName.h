#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace Quorvelant::Platform
{
// The system name of a shared-memory object or semaphore: "/" + name. Throws std::system_error (EINVAL)
// for a name that is empty, longer than 200 characters or holds anything but letters, digits, '_' and '-',
// so that a name received from a peer can never reach outside the shared-memory folder.
std::string MakeIpcPath(const std::string& name);
} // namespace Quorvelant::Platform

namespace Quorvelant::Platform
{
// Removes the shared-memory objects and semaphores of this user that creatorOf gives a creating process
// for (it is given the entry's name in /dev/shm, a semaphore's with its "sem."; 0 for a name that is not
// its maker's), when that process no longer runs: what a creator killed before it could remove its names
// left behind. Objects of running processes and of other users stay.
void RemoveIpcObjectsOfEndedProcesses(const std::function<pid_t(std::string_view entry)>& creatorOf);
} // namespace Quorvelant::Platform
