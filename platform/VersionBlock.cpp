/*
 * Holds version numbers, translations and texts keyed by path, and builds this executable's own
 * block once from the build information. MakeModuleVersionBlock parses each dotted version text
 * into four numbers, sets one translation and fills its texts through SetString. QueryString then
 * looks up those key paths exactly.
 */
#include "platform/VersionBlock.h"

#include "platform/BuildInfo.h"

#include <cstdio>
#include <sstream>

namespace Quorvelant::Platform
{
namespace
{
// Reads at most four dot-separated parts. Missing ones keep their earlier value, zero in a new
// block, so "1.2.3" gives {1, 2, 3, 0}. A part that is not a number makes stoul throw.
void ReadDotted(const char* text, uint16_t (&numbers)[4])
{
    std::istringstream stream(text);
    std::string part;
    for (int i = 0; i < 4 && std::getline(stream, part, '.'); ++i)
        numbers[i] = static_cast<uint16_t>(std::stoul(part));
}

VersionBlock MakeModuleVersionBlock()
{
    VersionBlock block;
    ReadDotted(GetBuildFileVersion(), block.fileVersion);
    ReadDotted(GetBuildProductVersion(), block.productVersion);
    // US English in Unicode, the one translation the program ships.
    const VersionTranslation usEnglish{0x0409, 0x04B0};
    block.translations = std::vector<VersionTranslation>{usEnglish};
    block.SetString(usEnglish, "CompanyName", "Quorvelant, Inc.");
    block.SetString(usEnglish, "FileDescription", "Quorvelant ZUL Load Processing");
    block.SetString(usEnglish, "FileVersion", GetBuildFileVersion());
    block.SetString(usEnglish, "InternalName", "yvd.exe");
    block.SetString(usEnglish, "LegalCopyright", GetBuildCopyright());
    block.SetString(usEnglish, "OriginalFilename", "yvd.exe");
    block.SetString(usEnglish, "ProductName", "Quorvelant ZUL");
    block.SetString(usEnglish, "ProductVersion", GetBuildProductVersion());
    return block;
}
} // namespace

const std::string* VersionBlock::QueryString(const std::string& keyPath) const
{
    const auto found = strings.find(keyPath);
    return found == strings.end() ? nullptr : &found->second;
}

void VersionBlock::SetString(const VersionTranslation& translation, const std::string& name, const std::string& text)
{
    strings[StringKeyPath(translation, name)] = text;
}

std::string VersionBlock::StringKeyPath(const VersionTranslation& translation, const std::string& name)
{
    char key[256];
    // %04x writes lowercase hex, so language 0x0409 with code page 0x04B0 gives
    // "\StringFileInfo\040904b0\".
    std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\", translation.language, translation.codePage);
    return key + name;
}

const VersionBlock& GetModuleVersionBlock()
{
    // Built on the first call only; C++ runs this initialisation once even when threads call at
    // the same time.
    static const VersionBlock Block = MakeModuleVersionBlock();
    return Block;
}
} // namespace Quorvelant::Platform
