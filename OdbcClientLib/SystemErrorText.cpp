#include "OdbcClientLib/SystemErrorText.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace Quorvelant
{
namespace
{
// strerror_r comes in two forms; either way the text ends up in the buffer or behind the returned pointer.
[[maybe_unused]] const char* ErrorText(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}

[[maybe_unused]] const char* ErrorText(const char* result, const char*)
{
    return result;
}
} // namespace

std::string GetSystemErrorText(uint32_t messageNumber, void* module)
{
    if (messageNumber == 0 || module || messageNumber > static_cast<uint32_t>(INT_MAX))
        return {};
    const int number = static_cast<int>(messageNumber);
    // Unknown numbers get a made-up "Unknown error" text from strerror_r; they have no name.
    if (!::strerrorname_np(number))
        return {};
    char buffer[256] = {};
    const char* text = ErrorText(::strerror_r(number, buffer, sizeof buffer), buffer);
    if (!text)
        return {};
    std::string result(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
        result.pop_back();
    return result;
}

std::string GetLastErrorText()
{
    return GetSystemErrorText(static_cast<uint32_t>(errno));
}
} // namespace Quorvelant
