/*
 * Converts Architecture values to and from the texts "32" and "64". The UTF-8 entry widens its
 * input first. Both directions compare against the same two constants.
 */
#include "rdbms/ArchitectureText.h"

#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Rdbms
{
namespace
{
const std::wstring Architecture32Text = L"32";
const std::wstring Architecture64Text = L"64";
} // namespace

std::wstring ArchitectureToString(Architecture architecture)
{
    switch (architecture)
    {
    case Architecture32: return Architecture32Text;
    case Architecture64: return Architecture64Text;
    }
    // Reached only by a value outside both enumerators, such as one cast from an integer.
    throw std::out_of_range("Invalid architecture enum");
}

std::optional<Architecture> StringToArchitecture(const std::wstring& text)
{
    if (text == Architecture32Text)
        return Architecture32;
    if (text == Architecture64Text)
        return Architecture64;
    return std::nullopt;
}

std::optional<Architecture> NarrowStringToArchitecture(const std::string& text)
{
    return StringToArchitecture(Platform::Utf8ToWide(text));
}
} // namespace Quorvelant::Rdbms
