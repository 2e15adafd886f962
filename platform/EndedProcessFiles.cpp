#include "platform/EndedProcessFiles.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quorvelant::Platform
{
pid_t ProcessIdInName(std::string_view name, std::string_view prefix, char separator)
{
    if (!name.starts_with(prefix))
        return 0;
    name.remove_prefix(prefix.size());
    const size_t end = name.find(separator);
    if (end == 0 || end == std::string_view::npos || end > 9 || end + 1 == name.size())
        return 0;
    pid_t pid = 0;
    const auto [last, error] = std::from_chars(name.data(), name.data() + end, pid);
    return error == std::errc() && last == name.data() + end ? pid : 0;
}

bool IsProcessRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

std::string ProcessFileName(std::string_view prefix, std::string_view rest)
{
    return std::string(prefix) + std::to_string(::getpid()) + "-" + std::string(rest);
}

void RemoveFilesOfEndedProcesses(const std::string& folder, std::string_view prefix)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(entries))
    {
        const pid_t owner = ProcessIdInName(entry->d_name, prefix, '-');
        if (owner <= 0 || IsProcessRunning(owner))
            continue;
        struct stat info = {};
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != self)
            continue;
        // Removes the name itself: had a link taken its place since, the link would go, not its target.
        ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}
} // namespace Quorvelant::Platform
