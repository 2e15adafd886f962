/*
 * Wraps a list of narrow lines as a script line source whose readers convert each line to wide
 * text as it is read.
 */
#include "scripts/ScriptLineSource.h"

#include "platform/TextConversion.h"

#include <memory>

namespace Quorvelant
{
ScriptLineSource MakeScriptLineSource(std::vector<CString> lines)
{
    auto shared = std::make_shared<const std::vector<CString>>(std::move(lines));
    return [shared]() -> ScriptLineReader {
        // Each reader keeps its own position from 0, so readers of one source never disturb each
        // other.
        return [shared, next = size_t{0}]() mutable -> std::optional<std::wstring> {
            if (next >= shared->size())
                return std::nullopt;
            return Platform::Utf8ToWide((*shared)[next++].str());
        };
    };
}
} // namespace Quorvelant
