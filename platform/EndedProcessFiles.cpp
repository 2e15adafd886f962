/*
 * Removes files that processes left in a folder, each named prefix, process id, "-" and a tail.
 * ProcessFileName writes such a name for this process. RemoveFilesOfEndedProcesses parses each
 * entry back through ProcessIdInName and TakeDecimal, and unlinks it only when that process no
 * longer runs and the entry is a regular file of this user.
 */
#include "platform/EndedProcessFiles.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace Quorvelant::Platform
{
std::optional<uint64_t> TakeDecimal(std::string_view& text, uint64_t max)
{
    const auto digit = [&text](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    // A leading zero is refused unless the number is 0 itself, so each id has one spelling: "07-a"
    // gives none, "0-a" gives 0.
    if (!digit(0) || (text[0] == '0' && digit(1)))
        return std::nullopt;
    uint64_t value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value > max)
        return std::nullopt;
    // Only a success shortens text: "123-x" leaves "-x".
    text.remove_prefix(static_cast<size_t>(last - text.data()));
    return value;
}

pid_t ProcessIdInName(std::string_view name, std::string_view prefix, char separator, const NameRestForm& restForm)
{
    if (!name.starts_with(prefix))
        return 0;
    name.remove_prefix(prefix.size());
    const std::optional<uint64_t> pid = TakeDecimal(name, std::numeric_limits<pid_t>::max());
    // Id 0 is refused because kill with 0 would ask about this process's own group.
    if (!pid || *pid == 0 || !name.starts_with(separator))
        return 0;
    name.remove_prefix(1);
    return restForm(name) ? static_cast<pid_t>(*pid) : 0;
}

bool IsOwnRegularFile(int folder, const char* name)
{
    struct stat info = {};
    return ::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
           && info.st_uid == ::geteuid();
}

bool IsProcessRunning(pid_t pid)
{
    // Signal 0 only checks and sends nothing; EPERM (another user's process), or any error but
    // ESRCH, counts as running.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

std::string ProcessFileName(std::string_view prefix, std::string_view rest)
{
    return std::string(prefix) + std::to_string(::getpid()) + "-" + std::string(rest);
}

void RemoveFilesOfEndedProcesses(const std::string& folder, std::string_view prefix, const NameRestForm& restForm)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries))
    {
        const pid_t owner = ProcessIdInName(entry->d_name, prefix, '-', restForm);
        if (owner <= 0 || IsProcessRunning(owner) || !IsOwnRegularFile(::dirfd(entries), entry->d_name))
            continue;
        // Removes the name itself: had a link taken its place since, the link would go, not its target.
        ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}
} // namespace Quorvelant::Platform
