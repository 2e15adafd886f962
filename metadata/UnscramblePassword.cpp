/*
 * Turns a stored scrambled credential back into clear text. UnscramblePassword takes the key from
 * the environment variable or, failing that, from the owner-only key file, and passes it to
 * UnscramblePasswordWithKey. That function strips the stored form's prefix, runs a keyed byte
 * stream over the rest and keeps the length-prefixed result. Texts of 250 characters or more pass
 * through unchanged before any key is sought.
 */
#include "metadata/UnscramblePassword.h"

#include "platform/Environment.h"
#include "platform/KnownFolders.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace
{
constexpr int KeyLength = 32;
constexpr int Modulus = 126;

bool IsUsableKey(const std::string& key)
{
    return key.size() == KeyLength;
}

// The key file must not be readable or writable by anyone but its owner.
std::optional<std::string> ReadKeyFile()
{
    // Returns nothing if there is no settings folder, the status call fails or the path is not a
    // regular file. Only the first line is kept, without a trailing carriage return.
    const auto folder = Quorvelant::Platform::GetUserConfigFolder();
    if (!folder)
        return std::nullopt;
    const std::filesystem::path path = Quorvelant::Platform::AppendPath(*folder, UnscrambleKeyFileName);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status))
        return std::nullopt;
    using std::filesystem::perms;
    const perms othersAndGroup = perms::group_all | perms::others_all;
    if ((status.permissions() & othersAndGroup) != perms::none)
        return std::nullopt;
    std::ifstream file(path);
    std::string key;
    std::getline(file, key);
    if (!key.empty() && key.back() == '\r')
        key.pop_back();
    return key;
}

std::optional<std::string> ConfiguredKey()
{
    // A variable set to a text of the wrong length does not end the search; the file is tried
    // next.
    if (auto key = Quorvelant::Platform::GetEnv(UnscrambleKeyVariable); key && IsUsableKey(*key))
        return key;
    if (auto key = ReadKeyFile(); key && IsUsableKey(*key))
        return key;
    return std::nullopt;
}
} // namespace

CString UnscramblePasswordWithKey(const CString& stored, const CString& key)
{
    if (stored.GetLength() >= 250)
        return stored;
    if (key.GetLength() != KeyLength)
        return CString();

    std::string cipher;
    if (stored.GetLength() >= 1 && stored[0] == 'z')
    {
        if (stored.GetLength() < 4)
            return CString();
        // The third character marks zero bytes, and each occurrence of it in the rest becomes 0.
        // The second character is skipped.
        const char zeroMarker = stored[2];
        cipher = stored.Mid(3).str();
        for (char& byte : cipher)
        {
            if (byte == zeroMarker)
                byte = 0;
        }
    }
    else
    {
        cipher = stored.Mid(1).str();
    }
    if (cipher.empty())
        return CString();

    // The table starts as i mod Modulus and is then mixed by the key's 32 characters in turn,
    // repeated across 256 steps.
    std::array<int, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = i % Modulus;
    int j = 0;
    for (int i = 0; i < 256; ++i)
    {
        const int k = static_cast<unsigned char>(key[i % KeyLength]);
        j = (j + s[i] + k) % Modulus;
        std::swap(s[i], s[j]);
    }

    std::string plain;
    plain.reserve(cipher.size());
    int a = 0;
    int b = 0;
    for (const char byte : cipher)
    {
        a = (a + 1) % Modulus;
        b = (b + s[a]) % Modulus;
        std::swap(s[a], s[b]);
        plain.push_back(static_cast<char>(static_cast<unsigned char>(byte) ^ s[(s[a] + s[b]) % Modulus]));
    }

    // The first clear byte declares the length, counting itself. For example, 6 keeps at most the
    // bytes at 1 to 5 and stops earlier at a zero byte; 0 or a negative value gives an empty
    // result.
    const int declared = static_cast<signed char>(plain[0]);
    if (declared < 1)
        return CString();
    std::string result;
    for (size_t i = 1; i < plain.size() && static_cast<int>(i) < declared; ++i)
    {
        if (plain[i] == 0)
            break;
        result.push_back(plain[i]);
    }
    return CString(result);
}

CString UnscramblePassword(const CString& stored)
{
    if (stored.GetLength() >= 250)
        return stored;
    const auto key = ConfiguredKey();
    if (!key)
        return CString();
    return UnscramblePasswordWithKey(stored, CString(*key));
}
