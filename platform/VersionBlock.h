#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Platform
{
struct VersionTranslation
{
    uint16_t language = 0;
    uint16_t codePage = 0;
};

// A program's version information as it is compiled into the executable: fixed numbers, the list of
// translations and, per translation, named texts. Texts are found by the same key paths the original
// resource used ("\StringFileInfo\040904b0\CompanyName"), so a block can lack any of them.
class VersionBlock
{
public:
    uint16_t fileVersion[4] = {};
    uint16_t productVersion[4] = {};
    // None when the block has no translation list at all.
    std::optional<std::vector<VersionTranslation>> translations;
    std::map<std::string, std::string> strings;

    // The text under the key path, or null when the block lacks it.
    const std::string* QueryString(const std::string& keyPath) const;
    void SetString(const VersionTranslation& translation, const std::string& name, const std::string& text);

    // "\StringFileInfo\" + language and code page as eight hex digits + "\" + name
    static std::string StringKeyPath(const VersionTranslation& translation, const std::string& name);
};

// This executable's own block.
const VersionBlock& GetModuleVersionBlock();
} // namespace Quorvelant::Platform
