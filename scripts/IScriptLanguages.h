#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant
{
// A user-defined script language as the host-script writer needs it.
struct ScriptLanguage
{
    // Without the dot.
    std::wstring fileExtension;
    // The command line written into the main script; "$SCRIPT_NAME$" stands for the body file's path.
    std::wstring command;
};

// The repository's user-defined script languages, by key.
class IScriptLanguages
{
public:
    virtual ~IScriptLanguages() = default;
    virtual std::optional<ScriptLanguage> GetByKey(int32_t key) = 0;
};
} // namespace Quorvelant
