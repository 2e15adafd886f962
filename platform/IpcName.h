#pragma once

#include <string>

namespace Quorvelant::Platform
{
// The system name of a shared-memory object or semaphore: "/" + name. Throws std::system_error (EINVAL)
// for a name that is empty, longer than 200 characters or holds anything but letters, digits, '_' and '-',
// so that a name received from a peer can never reach outside the shared-memory folder.
std::string MakeIpcPath(const std::string& name);
} // namespace Quorvelant::Platform
