#include "platform/ExecutablePath.h"

#include <unistd.h>

#include <vector>

namespace Quorvelant::Platform
{
std::optional<std::string> GetExecutablePath()
{
    // readlink does not say whether it cut the path, so grow until the answer leaves room to spare.
    std::vector<char> buffer(512);
    for (;;)
    {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        if (buffer.size() >= 65536)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
}
} // namespace Quorvelant::Platform
