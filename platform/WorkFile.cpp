#include "platform/WorkFile.h"

#include "platform/EndedProcessFiles.h"
#include "platform/RunStop.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace Quorvelant::Platform
{
namespace
{
std::string ErrorText(int number)
{
    return std::strerror(number);
}

// As the kernel's limit on the links that one resolution follows.
constexpr int MaxLinks = 40;
constexpr const char* ForeignFolder = " belongs to another user";
constexpr const char* OpenFolder = " can be written by its group or by others and has no sticky bit";

// Takes the first name off a path ("a/b/c": "a", leaving "/b/c"); empty for a path of separators only.
std::string TakeFirstName(std::string& path)
{
    const size_t start = path.find_first_not_of('/');
    if (start == std::string::npos)
    {
        path.clear();
        return {};
    }
    const size_t end = std::min(path.find('/', start), path.size());
    std::string name = path.substr(start, end - start);
    path.erase(0, end);
    return name;
}

std::string ParentOf(const std::string& folder)
{
    const size_t separator = folder.rfind('/');
    return separator == 0 || separator == std::string::npos ? "/" : folder.substr(0, separator);
}

bool IsThisUsersOrRoots(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// Why the group could let another user write: empty when it holds the run's user (the effective one) alone, as
// primary group in the user database or as listed member; else the reason, naming the first other user found
// (a listed member first). A group that cannot be read is refused too.
std::string GroupFault(gid_t group)
{
    // The user database's walk and the look-ups' results are the process's, not the thread's.
    static std::mutex userDatabase;
    const std::lock_guard<std::mutex> lock(userDatabase);
    const uid_t self = ::geteuid();
    const passwd* user = ::getpwuid(self);
    const std::string selfName = user != nullptr ? user->pw_name : "";
    const auto writable = [](const std::string& name, const std::string& which) {
        return " can be written by its group " + name + ", which " + which + ", and has no sticky bit";
    };
    const ::group* entry = ::getgrgid(group);
    if (entry == nullptr)
        return writable(std::to_string(group), "cannot be read");
    const std::string name = entry->gr_name;
    std::string other;
    bool held = false;
    for (char** member = entry->gr_mem; *member != nullptr && other.empty(); ++member)
    {
        if (selfName.empty() || selfName != *member)
            other = *member;
        else
            held = true;
    }
    if (other.empty())
    {
        ::setpwent();
        while (const passwd* primary = ::getpwent())
        {
            if (primary->pw_gid != group)
                continue;
            if (primary->pw_uid != self)
            {
                other = primary->pw_name;
                break;
            }
            held = true;
        }
        ::endpwent();
    }
    if (!other.empty())
        return writable(name, "holds another user (" + other + ")");
    if (!held)
        return writable(name, "holds no user");
    return {};
}

// Whether the folder has an access list beyond its mode bits (the system keeps none for a list that the mode
// says whole).
bool HasAccessList(const std::string& folder)
{
    return ::getxattr(folder.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

// Why another user could remove or rename an entry of the folder, or why that cannot be told; empty when nobody
// but this user and root can.
std::string FolderFault(const std::string& folder)
{
    struct stat status = {};
    if (::stat(folder.c_str(), &status) != 0)
        return " cannot be read (" + ErrorText(errno) + ")";
    if (!IsThisUsersOrRoots(status.st_uid))
        return ForeignFolder;
    if ((status.st_mode & S_ISVTX) != 0 || (status.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return {};
    // With an access list the group bits are its mask: a user that the list names may write too.
    if ((status.st_mode & S_IWOTH) != 0 || HasAccessList(folder))
        return OpenFolder;
    return GroupFault(status.st_gid);
}

// Why the folder or one above it is not safe, with folder set to that one; empty when all are.
std::string FaultUpToRoot(std::string& folder)
{
    for (std::string current = folder;; current = ParentOf(current))
    {
        if (std::string reason = FolderFault(current); !reason.empty())
        {
            folder = current;
            return reason;
        }
        if (current == "/")
            return {};
    }
}

// The path names the open file still: nobody removed or replaced it.
bool NamesOpenFile(const std::string& path, int fd)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
}

// Why a file of the run is not created over what stands at its name.
std::string TakenNameError(const std::string& path)
{
    struct stat named = {};
    if (::lstat(path.c_str(), &named) != 0)
        return ErrorText(errno);
    if (S_ISLNK(named.st_mode))
        return "the name is a symbolic link, which is not followed";
    if (S_ISDIR(named.st_mode))
        return "the name is a folder, which is left as it is";
    if (!S_ISREG(named.st_mode))
        return "the name is not a regular file (a FIFO, a socket or a device), which is left as it is";
    if (named.st_uid != ::geteuid())
        return "the name is a file of another user, which is left as it is";
    return "a file took the name again as soon as the one left there was removed";
}

// The folder of a file of the run, as the run names it.
std::string FolderOf(const std::string& path)
{
    const size_t separator = path.rfind('/');
    if (separator == std::string::npos)
        return ".";
    return separator == 0 ? "/" : path.substr(0, separator);
}

int OpenNewFile(const std::string& path)
{
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

// Opens the regular file of this user at the name, never through a link; anything else there is not even
// opened (a FIFO would block). -1 with errno EEXIST when something else stands at the name.
int OpenOwnRegularFile(const std::string& path, int access)
{
    struct stat named = {};
    if (::lstat(path.c_str(), &named) != 0)
        return -1;
    if (!S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
    {
        errno = EEXIST;
        return -1;
    }
    const int fd = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        // A link took its place since.
        if (errno == ELOOP)
            errno = EEXIST;
        return -1;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
    {
        ::close(fd);
        errno = EEXIST;
        return -1;
    }
    return fd;
}

// Takes the lock of a run that is gone, without creating its file and only on a regular file of this user
// at the name; -1 when it is held or stands otherwise.
int TakeLeftLock(const std::string& path)
{
    const int fd = OpenOwnRegularFile(path, O_RDONLY);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !NamesOpenFile(path, fd))
    {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

bool CheckWorkFolder(const std::string& folder, std::string& error)
{
    const std::string named = folder.empty() ? "." : folder;
    const auto refuse = [&](const std::string& fault) {
        error = "the folder " + named + " is not safe for the run's files: " + fault;
        return false;
    };
    // The path is walked as the kernel resolves it, so that every link on the way is met where it stands. A part
    // that is missing or cannot be read is refused: another user could make it once the folder is judged.
    std::string resolved = "/";
    if (!named.starts_with('/'))
    {
        char* current = ::getcwd(nullptr, 0);
        if (current == nullptr)
            return refuse("the current folder cannot be read (" + ErrorText(errno) + ")");
        resolved = current;
        std::free(current);
    }
    std::string rest = named;
    int links = 0;
    while (!rest.empty())
    {
        const std::string name = TakeFirstName(rest);
        if (name.empty() || name == ".")
            continue;
        if (name == "..")
        {
            // Whoever could replace the name just left with a link would choose where ".." goes: the folder
            // that holds it is judged as a link's is.
            resolved = ParentOf(resolved);
            std::string faulty = resolved;
            if (const std::string reason = FaultUpToRoot(faulty); !reason.empty())
                return refuse(faulty + reason);
            continue;
        }
        const std::string path = resolved == "/" ? "/" + name : resolved + "/" + name;
        struct stat status = {};
        if (::lstat(path.c_str(), &status) != 0)
        {
            const int number = errno;
            return refuse(path
                          + (number == ENOENT ? " does not exist" : " cannot be read (" + ErrorText(number) + ")"));
        }
        if (!S_ISLNK(status.st_mode))
        {
            resolved = path;
            continue;
        }
        // Whoever owns the link, or can replace it in its folder, decides where the run's files go.
        if (!IsThisUsersOrRoots(status.st_uid))
            return refuse("the symbolic link " + path + ForeignFolder);
        std::string faulty = resolved;
        if (const std::string reason = FaultUpToRoot(faulty); !reason.empty())
            return refuse(faulty + (faulty == resolved ? ", which holds" : ", above") + " the symbolic link " + path
                          + "," + reason);
        if (++links > MaxLinks)
            return refuse("more than " + std::to_string(MaxLinks) + " symbolic links are met on the way");
        std::error_code failed;
        const std::string target = std::filesystem::read_symlink(path, failed).string();
        if (failed)
            return refuse("the symbolic link " + path + " cannot be read");
        if (target.starts_with('/'))
            resolved = "/";
        rest = target + "/" + rest;
    }
    if (const std::string reason = FaultUpToRoot(resolved); !reason.empty())
        return refuse(resolved + reason);
    return true;
}

UniqueFile CreateWorkFile(const std::string& path, std::string& error)
{
    // Before anything is made or removed at the name.
    if (!CheckWorkFolder(FolderOf(path), error))
    {
        errno = EACCES;
        return nullptr;
    }
    // A stop removes the secret files it knows of: none may be created after it has begun.
    const auto holdOff = RunStop::HoldOff();
    int fd = OpenNewFile(path);
    int number = errno;
    if (fd < 0 && number == EEXIST)
    {
        // What an earlier or killed run left goes; anything else at the name stays, and the second try names
        // it.
        RemoveLeftWorkFile(path);
        fd = OpenNewFile(path);
        number = errno;
    }
    if (fd < 0)
    {
        error = number == EEXIST ? TakenNameError(path) : ErrorText(number);
        errno = number;
        return nullptr;
    }
    UniqueFile file(::fdopen(fd, "w+b"));
    if (file == nullptr)
    {
        number = errno;
        error = ErrorText(number);
        ::close(fd);
        ::unlink(path.c_str());
        errno = number;
    }
    return file;
}

bool WriteAndCloseWorkFile(UniqueFile file, std::string_view text, std::string& error)
{
    error.clear();
    const auto record = [&] {
        if (error.empty())
            error = ErrorText(errno);
    };
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file.get()) != text.size())
        record();
    if (std::fflush(file.get()) != 0)
        record();
    if (std::fclose(file.release()) != 0)
        record();
    return error.empty();
}
bool CopyToWorkFile(const std::string& source, const std::string& path, std::string& error)
{
    const UniqueFile input(std::fopen(source.c_str(), "rb"));
    if (input == nullptr)
    {
        error = ErrorText(errno);
        return false;
    }
    UniqueFile output = CreateWorkFile(path, error);
    if (output == nullptr)
    {
        error = path + ": " + error;
        return false;
    }
    std::vector<char> buffer(1 << 20);
    std::string failure;
    size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), input.get())) > 0)
    {
        if (std::fwrite(buffer.data(), 1, count, output.get()) != count)
        {
            failure = path + ": " + ErrorText(errno);
            break;
        }
    }
    if (failure.empty() && std::ferror(input.get()))
        failure = ErrorText(errno);
    if (!WriteAndCloseWorkFile(std::move(output), {}, error) && failure.empty())
        failure = path + ": " + error;
    error = failure;
    return error.empty();
}

std::string ReadOwnWorkFile(const std::string& path)
{
    std::string text;
    const int fd = OpenOwnRegularFile(path, O_RDONLY);
    if (fd < 0)
        return text;
    char buffer[65536];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(count));
    ::close(fd);
    return text;
}

void RemoveLeftWorkFile(const std::string& path)
{
    // Removes the name itself: had a link taken its place since, the link would go, not its target.
    if (IsOwnRegularFile(AT_FDCWD, path.c_str()))
        ::unlink(path.c_str());
}

void RemoveLeftRunFiles(const std::string& folder, const LeftRunFiles& filesOf)
{
    DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!entries)
        return;
    // Read whole before anything goes: a folder read while names are removed may skip some.
    std::vector<std::pair<std::string, std::vector<std::string>>> locks;
    while (const dirent* entry = ::readdir(entries))
    {
        if (std::optional<std::vector<std::string>> files = filesOf(entry->d_name))
            locks.emplace_back(entry->d_name, std::move(*files));
    }
    ::closedir(entries);
    for (const auto& [lock, files] : locks)
    {
        const std::string lockPath = folder + lock;
        const int fd = TakeLeftLock(lockPath);
        if (fd < 0)
            continue;
        for (const std::string& file : files)
            RemoveLeftWorkFile(folder + file);
        // Removed while still held, as Release does.
        if (NamesOpenFile(lockPath, fd))
            ::unlink(lockPath.c_str());
        ::close(fd);
    }
}

WorkFileLock::~WorkFileLock()
{
    Release();
}

WorkFileLock::Result WorkFileLock::Take(const std::string& path, std::string& error)
{
    if (fd >= 0 && path == lockedPath)
        return Result::Taken;
    Release();
    if (!CheckWorkFolder(FolderOf(path), error))
        return Result::Failed;
    for (;;)
    {
        // A killed run's lock file is taken as it is: its lock decides whether that run still goes.
        int opened = OpenNewFile(path);
        if (opened < 0 && errno == EEXIST)
        {
            opened = OpenOwnRegularFile(path, O_RDWR);
            // Its holder gave it up and removed it meanwhile.
            if (opened < 0 && errno == ENOENT)
                continue;
        }
        if (opened < 0)
        {
            error = errno == EEXIST ? TakenNameError(path) : ErrorText(errno);
            return Result::Failed;
        }
        if (::flock(opened, LOCK_EX | LOCK_NB) != 0)
        {
            const int number = errno;
            ::close(opened);
            if (number == EWOULDBLOCK)
                return Result::InUse;
            error = ErrorText(number);
            return Result::Failed;
        }
        // A holder that gave the lock up removed the file: the lock on its removed file keeps nobody out,
        // so take the one at the name.
        if (NamesOpenFile(path, opened))
        {
            fd = opened;
            lockedPath = path;
            // A stop removes the file too: a program that the run started and that outlives it (a daemon of
            // the interpreter) then holds the lock of a removed file, which keeps no restart out.
            RunStop::AddPrivateFile(path);
            return Result::Taken;
        }
        ::close(opened);
    }
}

void WorkFileLock::Release()
{
    if (fd < 0)
        return;
    // Forgotten first: a stop must not remove the file of a run that takes the lock once the name is free.
    RunStop::ForgetPrivateFile(lockedPath);
    // Removed while still held: a run that opened it meanwhile sees, once it has the lock, that the name no
    // longer holds its file, and takes a new one.
    if (NamesOpenFile(lockedPath, fd))
        ::unlink(lockedPath.c_str());
    ::close(fd);
    fd = -1;
    lockedPath.clear();
}
} // namespace Quorvelant::Platform
