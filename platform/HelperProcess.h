#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Platform
{
class ProcessWatch;

// A helper program started by this process and bound to its life: it gets the parent-death signal (the
// start runs on a thread that lives as long as the process, so the signal means the process's end, not the
// starting thread's), inherits no handle but standard error (standard input and output are /dev/null), leads
// a process group of its own (a stop signal sent to this process's group is this process's to take), and
// is killed and reaped when this object goes (in the process that started it: a forked child that inherits
// the object leaves the helper to its parent).
class HelperProcess
{
public:
    // arguments[0] is the program's own name. Throws std::system_error with the error of the start
    // (ENOENT for a missing program, EACCES for one that may not run, ...).
    HelperProcess(const std::string& path, const std::vector<std::string>& arguments);
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    ~HelperProcess();

    uint32_t ProcessId() const { return processId; }
    // Readable once the process has ended.
    int Handle() const;
    bool HasEnded() const;
    // How the process ended ("exited with code 3", "was killed by signal 9 (Killed)"), waiting up to the
    // limit for its end; empty while it runs. The process stays unreaped for the destructor.
    std::optional<std::string> DescribeEnd(std::chrono::milliseconds limit) const;

    // The path of this process's own executable file. Throws std::system_error.
    static std::string ExecutablePath();

private:
    uint32_t processId;
    uint32_t ownerProcessId;
    std::unique_ptr<ProcessWatch> watch;
};
} // namespace Quorvelant::Platform
