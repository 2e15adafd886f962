#include "platform/NamedSemaphore.h"

#include "platform/IpcName.h"
#include "platform/RunStop.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace Quorvelant::Platform
{
namespace
{
// How often a wait looks at the watched handles; a post ends the wait at once.
constexpr std::chrono::milliseconds Slice{50};

[[noreturn]] void ThrowErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

sem_t* AsSemaphore(void* semaphore)
{
    return static_cast<sem_t*>(semaphore);
}

// glibc keeps a named semaphore as a file in /dev/shm called "sem." + name.
std::string SemaphoreFile(const std::string& path)
{
    return "/dev/shm/sem." + path.substr(1);
}

timespec Deadline(std::chrono::milliseconds after)
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(after).count();
    now.tv_sec += static_cast<time_t>(ns / 1'000'000'000);
    now.tv_nsec += static_cast<long>(ns % 1'000'000'000);
    if (now.tv_nsec >= 1'000'000'000)
    {
        now.tv_sec += 1;
        now.tv_nsec -= 1'000'000'000;
    }
    return now;
}

// Index of the first handle that reports its end, or -1.
int FirstEnded(std::span<const int> handles)
{
    if (handles.empty())
        return -1;
    std::vector<pollfd> fds(handles.size());
    for (size_t i = 0; i < handles.size(); ++i)
        fds[i] = pollfd{handles[i], POLLIN, 0};
    int ready;
    do
        ready = ::poll(fds.data(), fds.size(), 0);
    while (ready < 0 && errno == EINTR);
    if (ready < 0)
        ThrowErrno(errno, "poll");
    for (size_t i = 0; i < fds.size(); ++i)
        if (fds[i].revents != 0)
            return static_cast<int>(i);
    return -1;
}
} // namespace

NamedSemaphore::NamedSemaphore(std::string ipcPath, void* handle, bool owner)
    : path(std::move(ipcPath)), semaphore(handle), linked(owner), creator(::getpid())
{
}

std::unique_ptr<NamedSemaphore> NamedSemaphore::Create(const std::string& name)
{
    const std::string path = MakeIpcPath(name);
    // A stop removes what was created; none begins between the creation and its record.
    const auto holdOff = RunStop::HoldOff();
    sem_t* semaphore = ::sem_open(path.c_str(), O_CREAT | O_EXCL, S_IRUSR | S_IWUSR, 0u);
    if (semaphore == SEM_FAILED)
        ThrowErrno(errno, "sem_open " + name);
    RunStop::AddIpcObject(path, true);
    return std::unique_ptr<NamedSemaphore>(new NamedSemaphore(path, semaphore, true));
}

std::unique_ptr<NamedSemaphore> NamedSemaphore::Open(const std::string& name)
{
    const std::string path = MakeIpcPath(name);
    sem_t* semaphore = ::sem_open(path.c_str(), 0);
    if (semaphore == SEM_FAILED)
        ThrowErrno(errno, "sem_open " + name);
    // Checked after opening: the shared folder is sticky, so the object found here is the one opened unless
    // it was someone else's from the start, which the check refuses.
    struct stat info = {};
    const bool statted = ::stat(SemaphoreFile(path).c_str(), &info) == 0;
    if (!statted || info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        ::sem_close(semaphore);
        ThrowErrno(statted ? EACCES : ENOENT, "sem_open " + name);
    }
    return std::unique_ptr<NamedSemaphore>(new NamedSemaphore(path, semaphore, false));
}

NamedSemaphore::~NamedSemaphore()
{
    ::sem_close(AsSemaphore(semaphore));
    if (linked && creator == ::getpid())
        Unlink();
}

void NamedSemaphore::Post()
{
    if (::sem_post(AsSemaphore(semaphore)) != 0)
        ThrowErrno(errno, "sem_post");
}

bool NamedSemaphore::TryWait()
{
    while (::sem_trywait(AsSemaphore(semaphore)) != 0)
    {
        if (errno == EAGAIN)
            return false;
        if (errno != EINTR)
            ThrowErrno(errno, "sem_trywait");
    }
    return true;
}

NamedSemaphore::WaitResult NamedSemaphore::Wait(std::span<const int> endHandles,
                                                std::optional<std::chrono::milliseconds> limit)
{
    const auto start = std::chrono::steady_clock::now();
    for (;;)
    {
        const timespec deadline = Deadline(Slice);
        if (::sem_clockwait(AsSemaphore(semaphore), CLOCK_MONOTONIC, &deadline) == 0)
            return {WaitResult::Kind::Posted, 0};
        if (errno == EINTR)
            continue;
        if (errno != ETIMEDOUT)
            ThrowErrno(errno, "sem_clockwait");
        const int ended = FirstEnded(endHandles);
        if (ended >= 0)
        {
            // The reply may have come just before the peer went.
            if (TryWait())
                return {WaitResult::Kind::Posted, 0};
            return {WaitResult::Kind::Ended, static_cast<size_t>(ended)};
        }
        if (limit && std::chrono::steady_clock::now() - start >= *limit)
            return {WaitResult::Kind::TimedOut, 0};
    }
}

void NamedSemaphore::Unlink()
{
    ::sem_unlink(path.c_str());
    RunStop::ForgetIpcObject(path, true);
    linked = false;
}
} // namespace Quorvelant::Platform
