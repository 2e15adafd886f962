#include "platform/ChildProcess.h"

#include "platform/RunStop.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <pthread.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace Quorvelant::Platform
{
namespace
{
void CloseDescriptor(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Both ends of a pipe; the child's end is closed in the parent once the child runs.
struct Pipe
{
    int ends[2] = {-1, -1};
    ~Pipe()
    {
        CloseDescriptor(ends[0]);
        CloseDescriptor(ends[1]);
    }
};

void OpenPipe(Pipe& pipe, const std::string& program)
{
    if (::pipe2(pipe.ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe for " + program);
}

// The file exec would run for the program: a name without '/' is searched on PATH like the shell does.
std::string ResolveProgram(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    const char* path = ::getenv("PATH");
    std::string folders = path ? path : "/bin:/usr/bin";
    int error = ENOENT;
    std::string::size_type start = 0;
    for (;;)
    {
        const std::string::size_type end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (folder.empty())
            folder = ".";
        const std::string candidate = folder + "/" + program;
        struct stat status = {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        {
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            error = EACCES;
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    throw std::system_error(error, std::generic_category(), "start " + program);
}

// Marks every descriptor from 3 up close-on-exec, stray inherited ones included.
void CloseAboveStandardOnExec()
{
    if (::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11.
    struct rlimit limit = {};
    const long top = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                         ? static_cast<long>(limit.rlim_cur)
                         : 65536L;
    for (int fd = 3; fd < top; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Makes fd the child's standard stream target (0, 1 or 2), without close-on-exec.
bool InstallStream(int fd, int target)
{
    if (fd == target)
        return ::fcntl(fd, F_SETFD, 0) == 0;
    return ::dup2(fd, target) == target;
}

pid_t WaitFor(pid_t pid, int& status, int options)
{
    pid_t result;
    do
        result = ::waitpid(pid, &status, options);
    while (result < 0 && errno == EINTR);
    return result;
}

int ExitCodeOf(int status)
{
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}
} // namespace

ChildProcess ChildProcess::Start(const ChildProcessOptions& options)
{
    if (options.arguments.empty())
        throw std::system_error(EINVAL, std::generic_category(), "start a child process without a program");
    const std::string& program = options.arguments.front();
    const std::string file = ResolveProgram(program);

    std::vector<char*> argv;
    for (const std::string& argument : options.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (options.environment)
    {
        for (const std::string& entry : *options.environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
    }

    Pipe input, output, errors, report;
    if (options.pipeStdin)
        OpenPipe(input, program);
    if (options.pipeStdout)
        OpenPipe(output, program);
    if (options.pipeStderr)
        OpenPipe(errors, program);
    // The child reports a failed step before exec through this pipe; a successful exec closes it empty.
    OpenPipe(report, program);

    // No stop may come between the start and the registration of the child's process group.
    const auto holdOff = RunStop::HoldOff();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // Only async-signal-safe calls from here on.
        int step = 0;
        auto fail = [&](int error) {
            const int message[2] = {step, error};
            [[maybe_unused]] ssize_t written = ::write(report.ends[1], message, sizeof message);
            ::_exit(127);
        };
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        // A group of its own: what the child starts can be ended with it.
        ::setpgid(0, 0);
        // The child's ends move above the standard numbers first, so that no dup2 below overwrites one
        // still needed (a pipe end is 0, 1 or 2 when this process runs with a standard stream closed).
        int childEnds[4] = {input.ends[0], output.ends[1], errors.ends[1], options.keptDescriptor};
        for (int& fd : childEnds)
            if (fd >= 0 && fd < 3 && (fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 3)) < 0)
                fail(errno);
        for (int target = 0; target < 3; ++target)
            if (childEnds[target] >= 0 && !InstallStream(childEnds[target], target))
                fail(errno);
        CloseAboveStandardOnExec();
        if (childEnds[3] >= 0 && ::fcntl(childEnds[3], F_SETFD, 0) != 0)
            fail(errno);
        struct sigaction standard = {};
        standard.sa_handler = SIG_DFL;
        for (int signal = 1; signal < NSIG; ++signal)
            if (signal != SIGKILL && signal != SIGSTOP)
                ::sigaction(signal, &standard, nullptr);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        step = 1;
        if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0)
            fail(errno);
        step = 0;
        ::execve(file.c_str(), argv.data(), options.environment ? envp.data() : environ);
        fail(errno);
    }
    if (pid < 0)
        throw std::system_error(errno, std::generic_category(), "fork for " + program);

    CloseDescriptor(report.ends[1]);
    int message[2] = {0, 0};
    ssize_t got;
    do
        got = ::read(report.ends[0], message, sizeof message);
    while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof message))
    {
        int status = 0;
        WaitFor(pid, status, 0);
        if (message[0] == 1)
            throw std::system_error(message[1], std::generic_category(),
                                    "start " + program + " in " + options.workingDirectory);
        throw std::system_error(message[1], std::generic_category(), "start " + program);
    }

    RunStop::AddProcessGroup(pid);
    ChildProcess child;
    child.pid = pid;
    std::swap(child.inputPipe, input.ends[1]);
    std::swap(child.outputPipe, output.ends[0]);
    std::swap(child.errorPipe, errors.ends[0]);
    return child;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid(std::exchange(other.pid, -1)), exitCode(std::exchange(other.exitCode, std::nullopt)),
      inputPipe(std::exchange(other.inputPipe, -1)), outputPipe(std::exchange(other.outputPipe, -1)),
      errorPipe(std::exchange(other.errorPipe, -1))
{
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept
{
    if (this != &other)
    {
        Release();
        pid = std::exchange(other.pid, -1);
        exitCode = std::exchange(other.exitCode, std::nullopt);
        inputPipe = std::exchange(other.inputPipe, -1);
        outputPipe = std::exchange(other.outputPipe, -1);
        errorPipe = std::exchange(other.errorPipe, -1);
    }
    return *this;
}

ChildProcess::~ChildProcess()
{
    Release();
}

void ChildProcess::Release()
{
    CloseDescriptor(inputPipe);
    CloseDescriptor(outputPipe);
    CloseDescriptor(errorPipe);
    Kill();
    pid = -1;
}

void ChildProcess::CloseStdin()
{
    CloseDescriptor(inputPipe);
}

int ChildProcess::Wait()
{
    if (exitCode)
        return *exitCode;
    if (pid < 0)
        throw std::system_error(ECHILD, std::generic_category(), "wait for a child process that was moved away");
    WaitForEnd(0);
    Reap();
    if (!exitCode)
        throw std::system_error(ECHILD, std::generic_category(), "reap process " + std::to_string(pid));
    return *exitCode;
}

std::optional<int> ChildProcess::TryWait()
{
    if (exitCode || pid < 0)
        return exitCode;
    if (WaitForEnd(WNOHANG))
        Reap();
    return exitCode;
}

void ChildProcess::Kill()
{
    if (pid < 0 || exitCode)
        return;
    // The child is not reaped yet, so neither its pid nor its group's id can have been given to another
    // process. The whole group goes: the programs that an interpreter started too.
    if (::kill(-pid, SIGKILL) != 0)
        ::kill(pid, SIGKILL);
    Reap();
}

bool ChildProcess::WaitForEnd(int options)
{
    // Waits without reaping: the group is forgotten first (Reap).
    siginfo_t info = {};
    int result;
    do
        result = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | options);
    while (result < 0 && errno == EINTR);
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), "wait for process " + std::to_string(pid));
    return info.si_pid == pid;
}

void ChildProcess::Reap()
{
    // While a stop ends the process this waits for its end: the stop may still signal the group.
    const auto holdOff = RunStop::HoldOff();
    RunStop::ForgetProcessGroup(pid);
    int status = 0;
    if (WaitFor(pid, status, 0) == pid)
        exitCode = ExitCodeOf(status);
}
bool ChildProcess::WriteInput(const char* data, size_t size, std::string& error)
{
    if (inputPipe < 0)
    {
        error = "standard input is not piped";
        return false;
    }
    // A write to a pipe whose reader has gone raises SIGPIPE: keep it blocked on this thread for the write
    // and take a pending one away before unblocking, so the write fails with EPIPE instead.
    sigset_t pipeSignal;
    sigset_t previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool written = true;
    while (size > 0)
    {
        const ssize_t count = ::write(inputPipe, data, size);
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            const int code = errno;
            char text[256];
            error = strerror_r(code, text, sizeof text);
            written = false;
            if (code == EPIPE)
            {
                const timespec noWait{0, 0};
                sigtimedwait(&pipeSignal, nullptr, &noWait);
            }
            break;
        }
        data += count;
        size -= static_cast<size_t>(count);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

long ChildProcess::ReadOutput(char* buffer, size_t size, int timeoutMs, bool& fromStderr)
{
    for (;;)
    {
        pollfd streams[2] = {{outputPipe, POLLIN, 0}, {errorPipe, POLLIN, 0}};
        if (outputPipe < 0 && errorPipe < 0)
            return -1;
        const int ready = ::poll(streams, 2, timeoutMs);
        if (ready < 0)
        {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "poll on the output of a child");
        }
        if (ready == 0)
            return 0;
        for (int i = 0; i < 2; ++i)
        {
            if (streams[i].fd < 0 || streams[i].revents == 0)
                continue;
            int& fd = i == 0 ? outputPipe : errorPipe;
            const ssize_t count = ::read(fd, buffer, size);
            if (count < 0 && errno == EINTR)
                break;
            if (count < 0)
                throw std::system_error(errno, std::generic_category(), "read from the output of a child");
            if (count == 0)
            {
                CloseDescriptor(fd);
                continue;
            }
            fromStderr = i == 1;
            return static_cast<long>(count);
        }
    }
}
} // namespace Quorvelant::Platform
