#include "platform/RunStop.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <pthread.h>
#include <semaphore.h>
#include <set>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Quorvelant::Platform
{
namespace
{
void WriteStopLines(const std::string& reason)
{
    std::fputs("-2\r\n", stdout);
    std::fputs(reason.c_str(), stdout);
    std::fputs("\r\n", stdout);
}

struct StopState
{
    // Held by a start or a creation for a moment; by a stop until the process ends.
    std::recursive_mutex lock;
    std::set<pid_t> groups;
    std::multiset<std::string> files;
    std::set<std::pair<std::string, bool>> ipcObjects;
    RunStop::Reporter reporter = WriteStopLines;
};

StopState& State()
{
    // Never destroyed: a stop may come while the process ends normally and its statics go.
    static StopState* state = new StopState;
    return *state;
}

// Waits until the leader has ended or the deadline has passed; the leader stays unreaped.
void WaitForEnd(pid_t leader, std::chrono::steady_clock::time_point deadline)
{
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, leader, 0));
    if (handle < 0)
        return;
    pollfd entry = {handle, POLLIN, 0};
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || ::poll(&entry, 1, static_cast<int>(left)) >= 0 || errno != EINTR)
            break;
    }
    ::close(handle);
}

[[noreturn]] void Stop(int signal)
{
    StopState& state = State();
    state.lock.lock();
    // The leaders are unreaped (a group is forgotten before its leader is reaped, under the lock held here),
    // so every group id still names the run's own children.
    for (const pid_t leader : state.groups)
        if (::kill(-leader, SIGKILL) != 0)
            ::kill(leader, SIGKILL);
    // A killed process ends at once unless it hangs in the kernel (a dead network file system).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (const pid_t leader : state.groups)
        WaitForEnd(leader, deadline);
    for (const std::string& path : state.files)
        ::unlink(path.c_str());
    for (const auto& [path, semaphore] : state.ipcObjects)
        semaphore ? ::sem_unlink(path.c_str()) : ::shm_unlink(path.c_str());
    try
    {
        if (state.reporter)
            state.reporter(RunStop::StopReason(signal));
    }
    catch (...)
    {
        // The process ends all the same; what was written stays written.
    }
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}
} // namespace

void RunStop::TakeStopSignals()
{
    static bool taken = false;
    if (taken)
        return;
    taken = true;
    sigset_t signals;
    ::sigemptyset(&signals);
    bool any = false;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        ::sigaddset(&signals, signal);
        any = true;
    }
    if (!any)
        return;
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &signals, &previous);
    try
    {
        std::thread([signals] {
            int signal = 0;
            while (::sigwait(&signals, &signal) != 0)
            {
            }
            Stop(signal);
        }).detach();
    }
    catch (const std::system_error&)
    {
        // Without the thread the signals keep their default action.
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
}

void RunStop::SetReporter(Reporter reporter)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    state.reporter = std::move(reporter);
}

std::unique_lock<std::recursive_mutex> RunStop::HoldOff()
{
    return std::unique_lock<std::recursive_mutex>(State().lock);
}

void RunStop::AddProcessGroup(pid_t leader)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    state.groups.insert(leader);
}

void RunStop::ForgetProcessGroup(pid_t leader)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    state.groups.erase(leader);
}

void RunStop::AddPrivateFile(const std::string& path)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    state.files.insert(path);
}

void RunStop::ForgetPrivateFile(const std::string& path)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    const auto found = state.files.find(path);
    if (found != state.files.end())
        state.files.erase(found);
}

void RunStop::AddIpcObject(const std::string& path, bool semaphore)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    state.ipcObjects.emplace(path, semaphore);
}

void RunStop::ForgetIpcObject(const std::string& path, bool semaphore)
{
    StopState& state = State();
    std::lock_guard<std::recursive_mutex> lock(state.lock);
    state.ipcObjects.erase({path, semaphore});
}

std::string RunStop::StopReason(int signal)
{
    std::string name;
    switch (signal)
    {
    case SIGTERM: name = "SIGTERM"; break;
    case SIGINT: name = "SIGINT"; break;
    case SIGHUP: name = "SIGHUP"; break;
    default: name = "signal " + std::to_string(signal); break;
    }
    return "The run was stopped: the process received " + name + ".";
}
} // namespace Quorvelant::Platform
