/*
 * Tests the lookups of standard folders: the settings folder from XDG_CONFIG_HOME or HOME/.config,
 * the common data folder with its fallbacks, folder creation, path joining and the temporary
 * folder from TMPDIR. The fixture saves HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and TMPDIR before
 * each test and restores them or unsets them afterwards, so a test may change the environment
 * freely. Each test also gets a fresh private folder under the system temporary folder, removed
 * again in TearDown.
 */
#include "platform/KnownFolders.h"

#include "platform/Environment.h"
#include "tests/support/CurrentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace fs = std::filesystem;
using namespace Quorvelant::Platform;

namespace
{
// A private folder and the XDG variables of the test, restored afterwards.
class KnownFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty optional records an unset variable, so TearDown unsets it rather than setting
        // it to an empty value.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR"})
            saved.emplace_back(name, GetEnv(name));
        // A random number and the test's name in the folder name keep runs of different tests, or
        // of parallel processes, apart.
        root = fs::temp_directory_path()
               / ("yvd-folders-" + std::to_string(std::random_device()()) + "-"
                  + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved)
        {
            if (value)
                SetEnv(name, *value);
            else
                UnsetEnv(name);
        }
        fs::remove_all(root);
    }

    std::string Path(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
} // namespace

TEST_F(KnownFoldersTest, SettingsFolderFollowsTheRegistryKeyAndIsCreated)
{
    SetEnv("XDG_CONFIG_HOME", Path("config"));
    // The backslash in the key becomes a folder separator, and the whole path is created.
    EXPECT_EQ(GetSettingsFolder("Quorvelant\\Yvd"), Path("config/Quorvelant/Yvd"));
    EXPECT_TRUE(fs::is_directory(Path("config/Quorvelant/Yvd")));

    // A relative value does not count; the home folder's .config does.
    SetEnv("XDG_CONFIG_HOME", "relative/config");
    SetEnv("HOME", Path("home"));
    EXPECT_EQ(GetSettingsFolder("Kestrix\\Yvd"), Path("home/.config/Kestrix/Yvd"));
    EXPECT_TRUE(fs::is_directory(Path("home/.config/Kestrix/Yvd")));

    // A plain file in the way: no folder, and the failure is reported rather than hidden.
    SetEnv("XDG_CONFIG_HOME", Path("blocked"));
    std::FILE* file = std::fopen(Path("blocked").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // A plain file in place of the folder makes creation fail, and the result is nullopt.
    EXPECT_EQ(GetSettingsFolder("Quorvelant\\Yvd"), std::nullopt);
}

TEST_F(KnownFoldersTest, CommonDataFolderIsTheSystemOneOnlyWhenWritable)
{
    // An existing writable system folder is returned as given.
    EXPECT_EQ(GetCommonAppDataFolder(root.string()), root.string());

    SetEnv("XDG_DATA_HOME", Path("data"));
    // A missing system folder falls back to XDG_DATA_HOME, then to HOME/.local/share when that is
    // unset.
    EXPECT_EQ(GetCommonAppDataFolder(Path("missing")), Path("data"));

    UnsetEnv("XDG_DATA_HOME");
    SetEnv("HOME", Path("home"));
    EXPECT_EQ(GetCommonAppDataFolder(Path("missing")), Path("home/.local/share"));
}

TEST_F(KnownFoldersTest, CreatesFoldersWithTheirParents)
{
    EXPECT_TRUE(CreateFolderWithParents(Path("a/b/c")));
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
    // An existing folder counts as created again; an empty path fails.
    EXPECT_TRUE(CreateFolderWithParents(Path("a/b/c")));
    EXPECT_FALSE(CreateFolderWithParents(""));
}

// Exactly one slash is put between the parts; an empty base gives the name alone and an empty name
// gives the base.
TEST(AppendPath, JoinsWithOneSeparator)
{
    EXPECT_EQ(AppendPath("/var/lib", "Quorvelant"), "/var/lib/Quorvelant");
    EXPECT_EQ(AppendPath("/var/lib/", "Quorvelant"), "/var/lib/Quorvelant");
    EXPECT_EQ(AppendPath("/var/lib/", "/Quorvelant"), "/var/lib/Quorvelant");
    EXPECT_EQ(AppendPath("/", "Work"), "/Work");
    EXPECT_EQ(AppendPath("", "Work"), "Work");
    EXPECT_EQ(AppendPath("/tmp", ""), "/tmp");
}

// TMPDIR only when it names a folder by an absolute path; anything else is passed over for /tmp.
TEST_F(KnownFoldersTest, TemporaryFolderIsTmpdirOnlyWhenItIsAnAbsoluteFolder)
{
    const std::string file = (root / "plain-file").string();
    std::ofstream(file) << "x";
    // In root, "relative" names a real folder, so the case below is refused for being relative
    // alone, not for being missing.
    const CurrentFolder entered(root);
    fs::create_directories("relative");
    const struct
    {
        std::optional<std::string> tmpdir;
        std::string expected;
    } cases[] = {
        {root.string(), root.string()},       {std::nullopt, "/tmp"}, {"", "/tmp"}, {"relative", "/tmp"},
        {root.string() + "/missing", "/tmp"}, {file, "/tmp"},
    };
    for (const auto& c : cases)
    {
        if (c.tmpdir)
            SetEnv("TMPDIR", *c.tmpdir);
        else
            UnsetEnv("TMPDIR");
        EXPECT_EQ(GetTemporaryFolder(), c.expected) << c.tmpdir.value_or("(unset)");
    }
}
