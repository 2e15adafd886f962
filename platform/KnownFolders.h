#pragma once

#include <optional>
#include <string>

// The folders that stand in for the per-user registry key and the common application-data folder.
namespace Quorvelant::Platform
{
// The process's current folder; none when it cannot be read.
std::optional<std::string> GetCurrentFolder();

// $XDG_CONFIG_HOME, else ~/.config: where per-user settings live. None without a home folder.
std::optional<std::string> GetUserConfigFolder();

// The folder of a per-user settings key such as "Quorvelant\Yvd" (the key's "\" become "/") under the user
// configuration folder, created with its parents. None when it has no place or cannot be created.
std::optional<std::string> GetSettingsFolder(const std::string& registryKey);

// systemFolder (/var/lib) when this process may write there, else $XDG_DATA_HOME, else ~/.local/share.
std::optional<std::string> GetCommonAppDataFolder(const std::string& systemFolder = "/var/lib");

// The folder for temporary files: $TMPDIR when it names a folder by an absolute path, else "/tmp". An unset,
// empty, relative or unusable value (missing, a plain file) is passed over rather than failing the run.
std::string GetTemporaryFolder();

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateFolderWithParents(const std::string& path);

// Joins with a single "/" between the two parts.
std::string AppendPath(const std::string& folder, const std::string& name);
} // namespace Quorvelant::Platform
