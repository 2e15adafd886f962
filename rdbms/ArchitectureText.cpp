#include "rdbms/ArchitectureText.h"

#include "platform/TextConversion.h"

#include <stdexcept>

namespace Quorvelant::Rdbms
{
namespace
{
const std::wstring kArchitecture32Text = L"32";
const std::wstring kArchitecture64Text = L"64";
} // namespace

std::wstring ArchitectureToString(Architecture architecture)
{
    switch (architecture)
    {
    case Architecture32: return kArchitecture32Text;
    case Architecture64: return kArchitecture64Text;
    }
    throw std::out_of_range("Invalid architecture enum");
}

std::optional<Architecture> StringToArchitecture(const std::wstring& text)
{
    if (text == kArchitecture32Text)
        return Architecture32;
    if (text == kArchitecture64Text)
        return Architecture64;
    return std::nullopt;
}

std::optional<Architecture> NarrowStringToArchitecture(const std::string& text)
{
    return StringToArchitecture(Platform::Utf8ToWide(text));
}
} // namespace Quorvelant::Rdbms
