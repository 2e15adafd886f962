/*
 * Creates or opens a POSIX shared-memory object by its IPC path and maps all of it read-write and
 * shared. Create makes it exclusively, records it with RunStop, sizes it and maps it, undoing each
 * step on failure. Open checks owner, permissions and size before mapping. The descriptor is
 * closed once mapped, so the object lives on through the mapping and its name. Only the creating
 * process unlinks the name, at destruction or through Unlink.
 */
#include "platform/SharedMemory.h"

#include "platform/IpcName.h"
#include "platform/RunStop.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Quorvelant::Platform
{
namespace
{
[[noreturn]] void ThrowErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Closes the descriptor on both paths. The mapping stays valid without it, so callers never close
// it themselves.
void* MapWhole(int fd, size_t size, const std::string& name)
{
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED)
    {
        const int error = errno;
        ::close(fd);
        ThrowErrno(error, "mmap " + name);
    }
    ::close(fd);
    return data;
}
} // namespace

SharedMemory::SharedMemory(std::string ipcName, void* mapping, size_t mappedSize, bool owner)
    : name(std::move(ipcName)), data(mapping), size(mappedSize), linked(owner), creator(::getpid())
{
}

std::unique_ptr<SharedMemory> SharedMemory::Create(const std::string& name, size_t size)
{
    const std::string path = MakeIpcPath(name);
    // A stop removes what was created; none begins between the creation and its record.
    const auto holdOff = RunStop::HoldOff();
    // O_EXCL makes an existing name fail with EEXIST instead of reusing that object, and mode 0600
    // gives only this user access.
    const int fd = ::shm_open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        ThrowErrno(errno, "shm_open " + name);
    RunStop::AddIpcObject(path, false);
    // A new object has size zero, and ftruncate gives it the requested size. On failure both the
    // object and its record are removed.
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0)
    {
        const int error = errno;
        ::close(fd);
        ::shm_unlink(path.c_str());
        RunStop::ForgetIpcObject(path, false);
        ThrowErrno(error, "ftruncate " + name);
    }
    void* data = nullptr;
    try
    {
        data = MapWhole(fd, size, name);
    }
    catch (...)
    {
        ::shm_unlink(path.c_str());
        RunStop::ForgetIpcObject(path, false);
        throw;
    }
    return std::unique_ptr<SharedMemory>(new SharedMemory(path, data, size, true));
}

std::unique_ptr<SharedMemory> SharedMemory::Open(const std::string& name, size_t size)
{
    const std::string path = MakeIpcPath(name);
    const int fd = ::shm_open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        ThrowErrno(errno, "shm_open " + name);
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
    {
        const int error = errno;
        ::close(fd);
        ThrowErrno(error, "fstat " + name);
    }
    // Someone else's object, or one that others may read, is never trusted with our requests.
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        ::close(fd);
        ThrowErrno(EACCES, "shm_open " + name);
    }
    // A shorter object would fault on access past its end.
    if (info.st_size != static_cast<off_t>(size))
    {
        ::close(fd);
        ThrowErrno(EINVAL, "shm_open " + name);
    }
    return std::unique_ptr<SharedMemory>(new SharedMemory(path, MapWhole(fd, size, name), size, false));
}

SharedMemory::~SharedMemory()
{
    ::munmap(data, size);
    // The pid test keeps a forked child, which inherits linked, from removing the creator's name.
    if (linked && creator == ::getpid())
        Unlink();
}

void SharedMemory::Unlink()
{
    ::shm_unlink(name.c_str());
    RunStop::ForgetIpcObject(name, false);
    // Cleared so the destructor does not unlink a second time.
    linked = false;
}
} // namespace Quorvelant::Platform
