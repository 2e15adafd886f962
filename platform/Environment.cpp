/*
 * Reads, sets and removes environment variables, refusing an empty name or one holding "=" before
 * the C library sees it: GetEnv then gives none, and SetEnv and UnsetEnv give false.
 */
#include "platform/Environment.h"

#include <cstdlib>

namespace Quorvelant::Platform
{
namespace
{
bool IsValidName(const std::string& name)
{
    return !name.empty() && name.find('=') == std::string::npos;
}
} // namespace

std::optional<std::string> GetEnv(const std::string& name)
{
    if (!IsValidName(name))
        return std::nullopt;
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    // Copied, since the pointer getenv returns may change with a later setenv.
    return std::string(value);
}

bool SetEnv(const std::string& name, const std::string& value)
{
    return IsValidName(name) && ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

bool UnsetEnv(const std::string& name)
{
    return IsValidName(name) && ::unsetenv(name.c_str()) == 0;
}
} // namespace Quorvelant::Platform
