#pragma once

#include <cstdint>
#include <memory>

namespace Quorvelant
{
class ShmThreadChannel;

// One thread channel per thread and back end, like a fiber-local slot with a clean-up: a thread's channel is
// destroyed when the thread ends, when the thread resets it, or when the slot is cleared for every thread
// (a server restart, the back end's end). A channel that a thread is using when the slot is cleared goes
// when that thread lets go of it.
class ShmThreadSlot
{
public:
    ShmThreadSlot();
    ShmThreadSlot(const ShmThreadSlot&) = delete;
    ShmThreadSlot& operator=(const ShmThreadSlot&) = delete;
    ~ShmThreadSlot();

    // The calling thread's channel, or null.
    std::shared_ptr<ShmThreadChannel> Get() const;
    void Set(std::shared_ptr<ShmThreadChannel> channel);
    void Reset();
    void ClearAll();

    struct State;

private:
    uint64_t id;
    std::shared_ptr<State> state;
};
} // namespace Quorvelant
