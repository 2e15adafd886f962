#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Quorvelant::Platform
{
struct ChildProcessOptions
{
    // argv; arguments[0] is searched on this process's PATH when it holds no '/'.
    std::vector<std::string> arguments;
    // "NAME=value" entries; nullopt: this process's environment as it is at the start.
    std::optional<std::vector<std::string>> environment;
    // Piped streams get a pipe whose other end this object owns; the rest are inherited.
    bool pipeStdin = false, pipeStdout = false, pipeStderr = false;
    // Empty: the current one.
    std::string workingDirectory;
    // A descriptor that the child keeps open (under another number when it is a standard one), with what the
    // child starts: the run's work-file lock, which then lasts as long as any of them. -1: none.
    int keptDescriptor = -1;
};

// A child program bound to this process: it inherits no descriptor but its standard streams (and the one
// it is told to keep), ignores no signal this process ignores, leads a process group of its own, and gets
// SIGKILL when its parent goes.
// That parent-death signal follows the *thread* that called Start (the kernel's rule): start children from
// a thread that lives as long as they should. A stop of the run (RunStop) ends the child's group. The child
// is started with fork and exec rather than posix_spawn, which has no step for the parent-death signal or a
// working folder on this C library. Move-only; a child still running when the object goes is killed with
// its group and reaped, never left as a zombie.
class ChildProcess
{
public:
    // Throws std::system_error naming arguments[0] (ENOENT for a program not found, EACCES for one that may
    // not run, the chdir error for a bad working folder, ...).
    static ChildProcess Start(const ChildProcessOptions& options);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Pid() const { return pid; }
    // -1 when the stream is not piped (or was closed).
    int StdinFd() const { return inputPipe; }
    int StdoutFd() const { return outputPipe; }
    int StderrFd() const { return errorPipe; }
    void CloseStdin();

    // Writes all bytes to the child's standard input. False, with the system's reason, when the pipe is
    // closed or the child has gone (no SIGPIPE reaches this process).
    bool WriteInput(const char* data, size_t size, std::string& error);
    // Waits at most timeoutMs for output on the piped standard output or error and reads what one of them
    // has: the number of bytes (fromStderr tells which stream), 0 on time-out, -1 once both are at their
    // end. A stream at its end is closed. Throws std::system_error when reading fails.
    long ReadOutput(char* buffer, size_t size, int timeoutMs, bool& fromStderr);

    // Waits without a time limit. The exit code; a child killed by signal N gives 128 + N.
    int Wait();
    // The exit code once the child has ended, nullopt while it runs.
    std::optional<int> TryWait();
    // SIGKILL to the child's process group, then reaps the child; nothing when it has been reaped already.
    void Kill();

private:
    ChildProcess() = default;
    void Release();
    // Waits (options: WNOHANG or 0) until the child has ended, leaving it unreaped; false while it runs.
    // Throws std::system_error when the wait fails.
    bool WaitForEnd(int options);
    // Forgets the child's group for the stop, then reaps the child and keeps its exit code.
    void Reap();

    pid_t pid = -1;
    std::optional<int> exitCode;
    int inputPipe = -1;
    int outputPipe = -1;
    int errorPipe = -1;
};
} // namespace Quorvelant::Platform
