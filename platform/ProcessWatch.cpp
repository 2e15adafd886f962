/*
 * Wraps a Linux pidfd, which becomes readable once the watched process or thread ends. The
 * factories open it, the destructor closes it and HasEnded polls it without waiting. A thread is
 * watched directly when the kernel accepts the thread flag, otherwise through its process, found
 * in /proc. Also returns the current process, thread and parent ids.
 */
#include "platform/ProcessWatch.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace Quorvelant::Platform
{
namespace
{
// Older headers lack the flag that asks for a thread's own handle (kernel 6.9 and later).
constexpr unsigned PidfdThread = O_EXCL;

int OpenPidfd(uint32_t id, unsigned flags)
{
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(id), flags));
}

// Reads the thread group id from the status file: the line "Tgid:\t4211" gives 4211, since stoul
// skips the tab. A missing file or line throws ESRCH.
uint32_t ProcessOfThread(uint32_t threadId)
{
    std::ifstream status("/proc/" + std::to_string(threadId) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Tgid:", 0) == 0)
            return static_cast<uint32_t>(std::stoul(line.substr(5)));
    throw std::system_error(ESRCH, std::generic_category(), "thread " + std::to_string(threadId));
}
} // namespace

std::unique_ptr<ProcessWatch> ProcessWatch::ForProcess(uint32_t processId)
{
    const int handle = OpenPidfd(processId, 0);
    if (handle < 0)
        throw std::system_error(errno, std::generic_category(), "pidfd_open " + std::to_string(processId));
    return std::unique_ptr<ProcessWatch>(new ProcessWatch(handle));
}

std::unique_ptr<ProcessWatch> ProcessWatch::ForThread(uint32_t threadId)
{
    const int handle = OpenPidfd(threadId, PidfdThread);
    if (handle >= 0)
        return std::unique_ptr<ProcessWatch>(new ProcessWatch(handle));
    // EINVAL is taken as the kernel refusing the thread flag, so the thread's whole process is
    // watched instead.
    if (errno != EINVAL)
        throw std::system_error(errno, std::generic_category(), "pidfd_open " + std::to_string(threadId));
    return ForProcess(ProcessOfThread(threadId));
}

ProcessWatch::~ProcessWatch()
{
    ::close(handle);
}

bool ProcessWatch::HasEnded() const
{
    // A zero timeout only tests readiness. An interrupted poll is retried, and any other failure
    // counts as not ended.
    pollfd fd = {handle, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&fd, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

uint32_t CurrentProcessId()
{
    return static_cast<uint32_t>(::getpid());
}

uint32_t CurrentThreadId()
{
    return static_cast<uint32_t>(::gettid());
}

uint32_t ParentProcessId()
{
    return static_cast<uint32_t>(::getppid());
}
} // namespace Quorvelant::Platform
