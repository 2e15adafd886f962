/*
 * Tests GetOEMStringsFromVersionResource, which fills nine out-strings and returns an error text
 * that is empty on success. Without a block it reads the running executable's own version
 * resource; given a VersionBlock it reads that instead. It takes the first translation whose
 * CompanyName is not empty, turns commas in the file version into dots and "(c)" or "(C)" into ©,
 * and clears fields that the block lacks. On failure the other fields keep the caller's values
 * while the module path is still filled.
 */
#include "platform/VersionResource.h"

#include "platform/BuildInfo.h"

#include <gtest/gtest.h>

using Quorvelant::Platform::VersionBlock;
using Quorvelant::Platform::VersionTranslation;
using Quorvelant::Util::GetOEMStringsFromVersionResource;

namespace
{
struct Texts
{
    CString modulePath, companyName, privateBuild, productName, internalName, fileDescription, fileVersion,
        specialBuild, legalCopyright;

    // Passes every field as an out-string along with the block, so a test can look at all of them
    // afterwards.
    CString Read(const VersionBlock* block)
    {
        return GetOEMStringsFromVersionResource(modulePath, companyName, privateBuild, productName, internalName,
                                                fileDescription, fileVersion, specialBuild, legalCopyright, block);
    }
};

const VersionTranslation German{0x0407, 0x04B0};
const VersionTranslation English{0x0409, 0x04B0};
} // namespace

TEST(GetOEMStringsFromVersionResource, ReadsTheExecutablesOwnBlock)
{
    Texts t;
    t.privateBuild = "left over";
    t.specialBuild = "left over";
    EXPECT_EQ(GetOEMStringsFromVersionResource(t.modulePath, t.companyName, t.privateBuild, t.productName,
                                               t.internalName, t.fileDescription, t.fileVersion, t.specialBuild,
                                               t.legalCopyright),
              "");
    // An absolute path that names the test executable itself.
    EXPECT_EQ(t.modulePath.GetAt(0), '/');
    EXPECT_NE(t.modulePath.Find("platform_tests"), -1) << t.modulePath.GetString();
    EXPECT_EQ(t.companyName, "Quorvelant, Inc.");
    EXPECT_EQ(t.productName, "Quorvelant ZUL");
    EXPECT_EQ(t.fileDescription, "Quorvelant ZUL Load Processing");
    EXPECT_EQ(t.internalName, "yvd.exe");
    EXPECT_EQ(t.fileVersion, Quorvelant::Platform::GetBuildFileVersion());
    // The block has no private or special build: they read as empty, not as what the caller left there.
    EXPECT_EQ(t.privateBuild, "");
    EXPECT_EQ(t.specialBuild, "");
    EXPECT_NE(t.legalCopyright.Find("\u00A9"), -1) << t.legalCopyright.GetString();
    EXPECT_EQ(t.legalCopyright.Find("(C)"), -1);
}

TEST(GetOEMStringsFromVersionResource, TakesTheFirstTranslationWithACompanyAndTidiesItsTexts)
{
    VersionBlock block;
    block.translations = std::vector<VersionTranslation>{German, English};
    // An empty CompanyName makes the German translation be skipped, its ProductName with it.
    block.SetString(German, "CompanyName", "");
    block.SetString(German, "ProductName", "not this one");
    block.SetString(English, "CompanyName", "Marlowind Ltd");
    block.SetString(English, "PrivateBuild", "hrn");
    block.SetString(English, "FileVersion", "5, 2, 0, 17");
    block.SetString(English, "LegalCopyright", "(c) 2019, (C) 2020");

    Texts t;
    t.productName = "stale";
    EXPECT_EQ(t.Read(&block), "");
    EXPECT_EQ(t.companyName, "Marlowind Ltd");
    EXPECT_EQ(t.privateBuild, "hrn");
    // The English translation has no ProductName, so the stale value is cleared to empty.
    EXPECT_EQ(t.productName, "");
    EXPECT_EQ(t.fileVersion, "5.2.0.17");
    EXPECT_EQ(t.legalCopyright, "\u00A9 2019, \u00A9 2020");
}

TEST(GetOEMStringsFromVersionResource, SaysWhyABlockCannotBeRead)
{
    VersionBlock noList;
    VersionBlock emptyList;
    // An empty list of translations, unlike noList, which has none at all, and each gives its own
    // error.
    emptyList.translations.emplace();
    VersionBlock noCompany;
    noCompany.translations = std::vector<VersionTranslation>{German, English};
    noCompany.SetString(English, "ProductName", "Quorvelant ZUL");

    struct Case
    {
        const VersionBlock* block;
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "Failure during GetFileVersionInfo"},
        {&noList, "Failure to enumerate the available version languages."},
        {&emptyList, "Failed to determine Program details."},
        {&noCompany, "Failed to determine Program details."},
    };
    for (const Case& c : cases)
    {
        Texts t;
        t.productName = "untouched";
        EXPECT_EQ(t.Read(c.block), c.error);
        // The module path is filled even when reading the block fails.
        EXPECT_FALSE(t.modulePath.IsEmpty());
        EXPECT_EQ(t.productName, "untouched");
    }
}
