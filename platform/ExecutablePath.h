#pragma once

#include <optional>
#include <string>

namespace Quorvelant::Platform
{
// Full path of the running executable; none when the system cannot tell.
std::optional<std::string> GetExecutablePath();
} // namespace Quorvelant::Platform
