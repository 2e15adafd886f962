#include "platform/HelperProcess.h"

#include "platform/ExecutablePath.h"

#include "platform/ProcessWatch.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <limits.h>
#include <mutex>
#include <poll.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace Quorvelant::Platform
{
namespace
{
// The parent-death signal follows the thread that forked, so every start runs on this one thread, which
// is never ended. It is deliberately never destroyed: it may still wait while static objects go.
class Launcher
{
public:
    static Launcher& Instance()
    {
        // A forked child has the parent's launcher object but not its thread: it needs one of its own.
        static std::atomic<Launcher*> current{nullptr};
        Launcher* launcher = current.load();
        while (!launcher || launcher->owner != ::getpid())
        {
            Launcher* fresh = new Launcher();
            if (current.compare_exchange_strong(launcher, fresh))
                return *fresh;
            // Another thread was quicker; this one stays idle for good.
        }
        return *launcher;
    }

    void Run(const std::function<void()>& job)
    {
        std::unique_lock<std::mutex> lock(mutex);
        bool done = false;
        std::exception_ptr failure;
        jobs.push_back([&] {
            try
            {
                job();
            }
            catch (...)
            {
                failure = std::current_exception();
            }
            std::lock_guard<std::mutex> doneLock(mutex);
            done = true;
            finished.notify_all();
        });
        pending.notify_one();
        finished.wait(lock, [&] { return done; });
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    Launcher() : owner(::getpid())
    {
        std::thread([this] { Loop(); }).detach();
    }

    void Loop()
    {
        for (;;)
        {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                pending.wait(lock, [this] { return !jobs.empty(); });
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    pid_t owner;
    std::mutex mutex;
    std::condition_variable pending;
    std::condition_variable finished;
    std::deque<std::function<void()>> jobs;
};

void WaitForExit(pid_t pid)
{
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
    {
    }
}

// Forks and execs; returns the child's pid, or -1 with the error of the start in error.
pid_t Spawn(const std::string& path, const std::vector<std::string>& arguments, int& error)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec closes it empty.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
    {
        error = errno;
        return -1;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // Only async-signal-safe calls from here on.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        // A stop signal sent to this process's group is this process's to handle: the helper ends with it.
        ::setpgid(0, 0);
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0)
        {
            ::dup2(devNull, 0);
            ::dup2(devNull, 1);
        }
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
        ::execv(path.c_str(), argv.data());
        const int execError = errno;
        [[maybe_unused]] ssize_t written = ::write(report[1], &execError, sizeof execError);
        ::_exit(127);
    }
    if (pid < 0)
    {
        error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return -1;
    }
    ::close(report[1]);
    int execError = 0;
    ssize_t got;
    do
        got = ::read(report[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof execError))
    {
        WaitForExit(pid);
        error = execError;
        return -1;
    }
    return pid;
}
} // namespace

HelperProcess::HelperProcess(const std::string& path, const std::vector<std::string>& arguments)
    : ownerProcessId(CurrentProcessId())
{
    pid_t pid = -1;
    int error = 0;
    Launcher::Instance().Run([&] { pid = Spawn(path, arguments, error); });
    if (pid < 0)
        throw std::system_error(error, std::generic_category(), "start " + path);
    processId = static_cast<uint32_t>(pid);
    try
    {
        watch = ProcessWatch::ForProcess(processId);
    }
    catch (...)
    {
        ::kill(pid, SIGKILL);
        WaitForExit(pid);
        throw;
    }
}

HelperProcess::~HelperProcess()
{
    // A forked child that ends normally destroys its copy too; the helper is still its parent's.
    if (ownerProcessId != CurrentProcessId())
        return;
    // Through the process handle, so a recycled process id can never be hit.
    ::syscall(SYS_pidfd_send_signal, watch->Handle(), SIGKILL, nullptr, 0);
    WaitForExit(static_cast<pid_t>(processId));
}

int HelperProcess::Handle() const
{
    return watch->Handle();
}

bool HelperProcess::HasEnded() const
{
    return watch->HasEnded();
}

std::optional<std::string> HelperProcess::DescribeEnd(std::chrono::milliseconds limit) const
{
    pollfd fd = {watch->Handle(), POLLIN, 0};
    int ready;
    do
        ready = ::poll(&fd, 1, static_cast<int>(limit.count()));
    while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return std::nullopt;
    siginfo_t info = {};
    if (::waitid(P_PID, static_cast<id_t>(processId), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0)
        return std::nullopt;
    if (info.si_code == CLD_EXITED)
        return "exited with code " + std::to_string(info.si_status);
    const char* name = ::sigabbrev_np(info.si_status);
    return "was killed by signal " + std::to_string(info.si_status) + (name ? std::string(" (SIG") + name + ")" : "");
}

std::string HelperProcess::ExecutablePath()
{
    const std::optional<std::string> path = GetExecutablePath();
    if (!path)
        throw std::system_error(errno ? errno : ENOENT, std::generic_category(), "readlink /proc/self/exe");
    return *path;
}
} // namespace Quorvelant::Platform
