/*
 * Turns a restricted name into the "/"-led name of a shared-memory object or semaphore. It also
 * sweeps /dev/shm for such objects whose creating process has ended, leaving the name scheme to
 * the caller's creatorOf.
 */
#include "platform/IpcName.h"

#include "platform/EndedProcessFiles.h"

#include <cerrno>
#include <dirent.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

namespace Quorvelant::Platform
{
std::string MakeIpcPath(const std::string& name)
{
    bool valid = !name.empty() && name.size() <= 200;
    for (char ch : name)
    {
        const bool allowed =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
        valid = valid && allowed;
    }
    if (!valid)
        throw std::system_error(EINVAL, std::generic_category(), "invalid shared object name \"" + name + "\"");
    return "/" + name;
}

void RemoveIpcObjectsOfEndedProcesses(const std::function<pid_t(std::string_view entry)>& creatorOf)
{
    DIR* folder = ::opendir("/dev/shm");
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder))
    {
        std::string_view name = entry->d_name;
        // creatorOf sees the name with "sem." still on it, as the header states.
        const pid_t creator = creatorOf(name);
        // glibc keeps a named semaphore as "sem." + its name.
        const bool semaphore = name.starts_with("sem.");
        if (semaphore)
            name.remove_prefix(4);
        if (creator <= 0 || IsProcessRunning(creator) || !IsOwnRegularFile(::dirfd(folder), entry->d_name))
            continue;
        // The unlink calls take the name without "sem.": the entry "sem.q-12" goes through
        // sem_unlink("/q-12").
        const std::string path = "/" + std::string(name);
        if (semaphore)
            ::sem_unlink(path.c_str());
        else
            ::shm_unlink(path.c_str());
    }
    ::closedir(folder);
}
} // namespace Quorvelant::Platform
