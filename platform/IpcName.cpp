#include "platform/IpcName.h"

#include <cerrno>
#include <system_error>

namespace Quorvelant::Platform
{
std::string MakeIpcPath(const std::string& name)
{
    bool valid = !name.empty() && name.size() <= 200;
    for (char ch : name)
    {
        const bool allowed =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        valid = valid && allowed;
    }
    if (!valid)
        throw std::system_error(EINVAL, std::generic_category(), "invalid shared object name \"" + name + "\"");
    return "/" + name;
}
} // namespace Quorvelant::Platform
