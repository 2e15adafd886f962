#pragma once

#include <optional>
#include <string>

// Process environment variables, without the length limits of the original platform.
namespace Quorvelant::Platform
{
std::optional<std::string> GetEnv(const std::string& name);
// False when the name is empty or holds "=".
bool SetEnv(const std::string& name, const std::string& value);
bool UnsetEnv(const std::string& name);
} // namespace Quorvelant::Platform
