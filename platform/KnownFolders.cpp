/*
 * Finds the per-user folders for settings, data and temporary files. XDG variables are followed
 * when they hold absolute paths; otherwise the fallback is the home folder, which comes from HOME
 * or else the user's passwd entry. GetSettingsFolder and GetCommonAppDataFolder build their paths
 * with AppendPath, and GetSettingsFolder also creates its folder.
 */
#include "platform/KnownFolders.h"

#include "platform/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace Quorvelant::Platform
{
namespace
{
// Relative values of the XDG variables are to be ignored.
std::optional<std::string> AbsoluteEnv(const char* name)
{
    std::optional<std::string> value = GetEnv(name);
    if (value && !value->empty() && (*value)[0] == '/')
        return value;
    return std::nullopt;
}

std::optional<std::string> HomeFolder()
{
    if (std::optional<std::string> home = AbsoluteEnv("HOME"))
        return home;
    // A passwd entry that needs more than this buffer makes getpwuid_r fail, and the home folder
    // is then none.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return std::string(found->pw_dir);
    return std::nullopt;
}
} // namespace

std::string AppendPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (name.empty())
        return folder;
    const bool folderEnds = folder.back() == '/';
    const bool nameStarts = name.front() == '/';
    // One slash on each side would double, so "/a/" and "/b" give "/a/b", as do "/a" and "b".
    if (folderEnds && nameStarts)
        return folder + name.substr(1);
    if (folderEnds || nameStarts)
        return folder + name;
    return folder + "/" + name;
}

std::optional<std::string> GetCurrentFolder()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error || current.empty())
        return std::nullopt;
    return current.string();
}

std::optional<std::string> GetUserConfigFolder()
{
    if (std::optional<std::string> config = AbsoluteEnv("XDG_CONFIG_HOME"))
        return config;
    if (std::optional<std::string> home = HomeFolder())
        return AppendPath(*home, ".config");
    return std::nullopt;
}

std::optional<std::string> GetSettingsFolder(const std::string& registryKey)
{
    std::optional<std::string> config = GetUserConfigFolder();
    if (!config)
        return std::nullopt;
    std::string relative = registryKey;
    for (char& ch : relative)
    {
        if (ch == '\\')
            ch = '/';
    }
    // Key "Quorvelant\Yvd" under "$HOME/.config" becomes "$HOME/.config/Quorvelant/Yvd".
    std::string folder = AppendPath(*config, relative);
    if (!CreateFolderWithParents(folder))
        return std::nullopt;
    return folder;
}

std::optional<std::string> GetCommonAppDataFolder(const std::string& systemFolder)
{
    // access tests with the real user id, not the effective one. An empty systemFolder goes
    // straight to the user's folders.
    if (!systemFolder.empty() && ::access(systemFolder.c_str(), W_OK | X_OK) == 0)
        return systemFolder;
    if (std::optional<std::string> data = AbsoluteEnv("XDG_DATA_HOME"))
        return data;
    if (std::optional<std::string> home = HomeFolder())
        return AppendPath(*home, ".local/share");
    return std::nullopt;
}

std::string GetTemporaryFolder()
{
    const std::optional<std::string> folder = GetEnv("TMPDIR");
    std::error_code error;
    // is_directory follows a link and, given the error code, reports false rather than throwing
    // for a missing path.
    if (folder && !folder->empty() && (*folder)[0] == '/' && std::filesystem::is_directory(*folder, error))
        return *folder;
    return "/tmp";
}

bool CreateFolderWithParents(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    // Its error is not looked at, because the answer comes from is_directory: a folder that
    // already exists gives true, and a plain file at the path gives false.
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}
} // namespace Quorvelant::Platform
