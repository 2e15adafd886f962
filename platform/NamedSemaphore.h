#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Quorvelant::Platform
{
// A named counting semaphore shared by two processes of one user, used as an auto-reset event: one side
// posts, the other side's wait consumes the post. Created exclusively with owner-only access; opened only
// when it belongs to the same user and grants nobody else access. Failures throw std::system_error.
class NamedSemaphore
{
public:
    // How a wait ended: the semaphore was posted, a watched handle reported its end (index into the list),
    // or the time limit passed.
    struct WaitResult
    {
        enum class Kind
        {
            Posted,
            Ended,
            TimedOut,
        };
        Kind kind;
        size_t index;
    };

    // Name rules as for SharedMemory.
    static std::unique_ptr<NamedSemaphore> Create(const std::string& name);
    static std::unique_ptr<NamedSemaphore> Open(const std::string& name);

    NamedSemaphore(const NamedSemaphore&) = delete;
    NamedSemaphore& operator=(const NamedSemaphore&) = delete;
    // Closes; a creator that has not unlinked the name yet removes it (not a forked child's copy).
    ~NamedSemaphore();

    void Post();
    bool TryWait();

    // Waits for a post while watching handles that become readable when a peer ends (process or thread
    // handles of ProcessWatch). A post that is already there wins over an ended peer. No limit: waits as
    // long as the peers live.
    WaitResult Wait(std::span<const int> endHandles, std::optional<std::chrono::milliseconds> limit);

    // Removes the name; the semaphore stays usable by everyone who has it open.
    void Unlink();

private:
    NamedSemaphore(std::string ipcPath, void* handle, bool owner);

    std::string path;
    void* semaphore;
    bool linked;
    // The process that made the name; a forked child's copy leaves it to that process.
    int creator;
};
} // namespace Quorvelant::Platform
