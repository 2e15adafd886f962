/*
 * Tests the reading of stored scrambled passwords. A local Scramble builds stored forms with a
 * keyed stream, and UnscramblePasswordWithKey must read them back, including cut lengths, empty
 * inputs and unscrambled text. The second test takes the key from UnscrambleKeyVariable when it
 * holds one of the right length, and otherwise from a key file under XDG_CONFIG_HOME that only its
 * owner may read. It then checks that the connection reader unscrambles just the values its
 * authentication string marks. Environment and file changes follow a fixed order and are undone at
 * the end.
 */
#include "metadata/UnscramblePassword.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxConnection.h"
#include "platform/Environment.h"
#include "platform/ProcessWatch.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Scramble reads key[i % 32], so a key needs at least 32 characters; this one has exactly that
// many.
const CString TestKey = "0123456789abcdefghijklmnopqrstuv";

// The scrambling side of the keyed stream: the length byte and the text, each combined with the stream.
std::string Scramble(const std::string& plain, const std::string& key, char lengthByte)
{
    // Entries start as i % 126, so values repeat. The stream below indexes only entries under 126,
    // though the key schedule swaps across all 256.
    std::array<int, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = i % 126;
    int j = 0;
    for (int i = 0; i < 256; ++i)
    {
        j = (j + s[i] + static_cast<unsigned char>(key[i % 32])) % 126;
        std::swap(s[i], s[j]);
    }
    // The length byte goes first and is scrambled with the text, so the reader learns the length
    // only after unscrambling.
    std::string data = lengthByte + plain;
    int a = 0;
    int b = 0;
    for (char& byte : data)
    {
        a = (a + 1) % 126;
        b = (b + s[a]) % 126;
        std::swap(s[a], s[b]);
        // XOR with the same stream undoes itself, so the reading side repeats these steps.
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ s[(s[a] + s[b]) % 126]);
    }
    return data;
}

// In the "A" form the length byte is one more than the text, e.g. 6 for a five-letter password.
std::string Stored(const std::string& plain)
{
    return "A" + Scramble(plain, TestKey.str(), static_cast<char>(plain.size() + 1));
}
} // namespace

TEST(UnscramblePasswordTest, StoredForms)
{
    EXPECT_EQ(UnscramblePasswordWithKey(Stored("tiger").c_str(), TestKey), "tiger");

    // The "z" form names a marker that stands for the zero byte.
    std::string cipher = Scramble("pw", TestKey.str(), 3);
    const char marker = '~';
    // Were the marker to occur in the cipher by chance, those bytes would also stand for zero; the
    // assertion rules that out for this key.
    ASSERT_EQ(cipher.find(marker), std::string::npos);
    EXPECT_EQ(UnscramblePasswordWithKey(("z?" + std::string(1, marker) + cipher).c_str(), TestKey), "pw");

    // A declared length shorter than the text cuts it; zero or negative gives nothing.
    EXPECT_EQ(UnscramblePasswordWithKey(("A" + Scramble("secret", TestKey.str(), 4)).c_str(), TestKey), "sec");
    EXPECT_EQ(UnscramblePasswordWithKey(("A" + Scramble("secret", TestKey.str(), 0)).c_str(), TestKey), "");
    EXPECT_EQ(UnscramblePasswordWithKey(("A" + Scramble("secret", TestKey.str(), -5)).c_str(), TestKey), "");

    EXPECT_EQ(UnscramblePasswordWithKey("A", TestKey), "");
    EXPECT_EQ(UnscramblePasswordWithKey("zz", TestKey), "");
    EXPECT_EQ(UnscramblePasswordWithKey("", TestKey), "");
    // 250 characters in neither stored form come back unchanged.
    const CString plain(std::string(250, 'p'));
    EXPECT_EQ(UnscramblePasswordWithKey(plain, TestKey), plain);
}

TEST(UnscramblePasswordTest, KeyComesFromTheEnvironmentOrAPrivateFile)
{
    namespace fs = std::filesystem;
    // The process id keeps concurrent runs apart.
    const fs::path config =
        fs::temp_directory_path() / ("yvd-unscramble-" + std::to_string(Quorvelant::Platform::CurrentProcessId()));
    fs::create_directories(config / "yvd");
    // The key file is looked for under this directory, and the variable is cleared so that at
    // first no key exists at all.
    Quorvelant::Platform::SetEnv("XDG_CONFIG_HOME", config.string());
    Quorvelant::Platform::UnsetEnv(UnscrambleKeyVariable);
    const CString stored = Stored("tiger").c_str();

    // No key anywhere: nothing can be read.
    EXPECT_EQ(UnscramblePassword(stored), "");

    const fs::path keyFile = config / UnscrambleKeyFileName;
    {
        std::ofstream file(keyFile);
        file << TestKey.str() << "\n";
    }
    fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(UnscramblePassword(stored), ""); // readable by others: not used
    fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(UnscramblePassword(stored), "tiger");

    // A variable of the wrong length is passed over and the file still supplies the key; only
    // after the file is removed does the right-length variable alone give the result.
    Quorvelant::Platform::SetEnv(UnscrambleKeyVariable, "a key of the wrong length");
    EXPECT_EQ(UnscramblePassword(stored), "tiger");
    fs::remove_all(config);
    Quorvelant::Platform::SetEnv(UnscrambleKeyVariable, TestKey.str());
    EXPECT_EQ(UnscramblePassword(stored), "tiger");

    // The connection reader unscrambles the values whose mode says so.
    SetMetadataConnection("dsn", "u", "p", "db", "db.", "u", 4, 1);
    CZmxMetaCom reader;
    structZmxConnection connection;
    connection.logins.extractUser = "plain-user";
    connection.logins.extractPassword = stored;
    // Only the password, marked 01, is unscrambled; the user, marked 00, is copied as written.
    connection.logins.authentication = "ExtPwdSecMode~=01;ExtUserSecMode~=00;";
    reader.ParseConnectionCredentials(connection);
    EXPECT_EQ(connection.logins.plainExtractUser, "plain-user");
    EXPECT_EQ(connection.logins.plainExtractPassword, "tiger");
    // Cleared so later tests find no key.
    Quorvelant::Platform::UnsetEnv(UnscrambleKeyVariable);
}
