#pragma once

#include <cstdint>
#include <memory>

namespace Quorvelant::Platform
{
// A handle on a running process or thread that becomes readable when it ends (a pidfd), for waits that must
// notice a peer's end. Failures throw std::system_error.
class ProcessWatch
{
public:
    static std::unique_ptr<ProcessWatch> ForProcess(uint32_t processId);
    // Watches one thread; on a kernel without thread handles, the thread's process.
    static std::unique_ptr<ProcessWatch> ForThread(uint32_t threadId);

    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;
    ~ProcessWatch();

    int Handle() const { return handle; }
    bool HasEnded() const;

private:
    explicit ProcessWatch(int descriptor) : handle(descriptor) {}

    int handle;
};

uint32_t CurrentProcessId();
uint32_t CurrentThreadId();
uint32_t ParentProcessId();
} // namespace Quorvelant::Platform
