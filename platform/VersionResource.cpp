/*
 * Fills caller-supplied texts from a version block. The executable path is stored first. The
 * string values then come from the first translation whose CompanyName is non-empty. QueryText
 * builds each key from the translation and a value name. An empty return means success; any other
 * return is the reason for failure.
 */
#include "platform/VersionResource.h"

#include "platform/ExecutablePath.h"

namespace Quorvelant::Util
{
namespace
{
// A missing string reads as empty, so an absent key and an empty value cannot be told apart.
CString QueryText(const Platform::VersionBlock& block, const Platform::VersionTranslation& translation,
                  const char* name)
{
    const std::string* text = block.QueryString(Platform::VersionBlock::StringKeyPath(translation, name));
    return text ? CString(*text) : CString();
}
} // namespace

CString GetOEMStringsFromVersionResource(CString& modulePath, CString& companyName, CString& privateBuild,
                                         CString& productName, CString& internalName, CString& fileDescription,
                                         CString& fileVersion, CString& specialBuild, CString& legalCopyright,
                                         const Platform::VersionBlock* block)
{
    const std::optional<std::string> path = Platform::GetExecutablePath();
    if (!path)
        return "Failure getting module path";
    // Stored before the block is checked, so it keeps this value even when a later check fails.
    modulePath = *path;

    if (!block)
        return "Failure during GetFileVersionInfo";
    if (!block->translations)
        return "Failure to enumerate the available version languages.";

    // Translations are tried in list order; one with an absent or empty CompanyName is skipped.
    for (const Platform::VersionTranslation& translation : *block->translations)
    {
        if (QueryText(*block, translation, "CompanyName").IsEmpty())
            continue;
        companyName = QueryText(*block, translation, "CompanyName");
        privateBuild = QueryText(*block, translation, "PrivateBuild");
        productName = QueryText(*block, translation, "ProductName");
        internalName = QueryText(*block, translation, "InternalName");
        fileDescription = QueryText(*block, translation, "FileDescription");
        fileVersion = QueryText(*block, translation, "FileVersion");
        specialBuild = QueryText(*block, translation, "SpecialBuild");
        legalCopyright = QueryText(*block, translation, "LegalCopyright");

        legalCopyright.Replace("(c)", "\u00A9");
        legalCopyright.Replace("(C)", "\u00A9");
        fileVersion.Replace(',', '.');
        fileVersion.Remove(' ');
        return CString();
    }
    // Reached when no translation has a company name, including when the list is empty.
    return "Failed to determine Program details.";
}
} // namespace Quorvelant::Util
