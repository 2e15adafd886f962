/*
 * Keeps one channel per thread for each slot. The slot's shared State owns the channels by thread
 * id, while each thread's thread-local ThreadEntries holds weak references keyed by slot id, so
 * lookups need no lock. When a thread ends, its ThreadEntries destructor removes its channels from
 * every slot still alive. ClearAll empties a slot's map for all threads, after which Get finds
 * only channels that some thread still holds.
 */
#include "OdbcClientLib/QvOdbcShmThreadSlot.h"

#include "OdbcClientLib/QvOdbcShmThreadChannel.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Quorvelant
{
// Owns every thread's channel, so that clearing the slot reaches all threads.
struct ShmThreadSlot::State
{
    std::mutex mutex;
    std::map<std::thread::id, std::shared_ptr<ShmThreadChannel>> channels;
};

namespace
{
std::atomic<uint64_t> nextSlotId{1};

// What one thread holds of each slot; when the thread ends, its channels go.
struct ThreadEntries
{
    struct Entry
    {
        std::weak_ptr<ShmThreadSlot::State> state;
        std::weak_ptr<ShmThreadChannel> channel;
    };

    ~ThreadEntries()
    {
        const std::thread::id self = std::this_thread::get_id();
        for (auto& [id, entry] : entries)
        {
            // Declared outside the locked block, so the channel is destroyed after the slot's
            // mutex is released.
            std::shared_ptr<ShmThreadChannel> gone;
            if (auto state = entry.state.lock())
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                auto found = state->channels.find(self);
                if (found != state->channels.end())
                {
                    gone = std::move(found->second);
                    state->channels.erase(found);
                }
            }
        }
    }

    std::unordered_map<uint64_t, Entry> entries;
};

thread_local ThreadEntries threadEntries;
} // namespace

ShmThreadSlot::ShmThreadSlot() : id(nextSlotId++), state(std::make_shared<State>()) {}

ShmThreadSlot::~ShmThreadSlot()
{
    ClearAll();
}

std::shared_ptr<ShmThreadChannel> ShmThreadSlot::Get() const
{
    auto found = threadEntries.entries.find(id);
    if (found == threadEntries.entries.end())
        return nullptr;
    // Null when the slot was cleared and no thread still holds the channel.
    return found->second.channel.lock();
}

void ShmThreadSlot::Set(std::shared_ptr<ShmThreadChannel> channel)
{
    // Entries of slots that are gone are dropped on the way.
    std::erase_if(threadEntries.entries, [](const auto& entry) { return entry.second.state.expired(); });
    // The thread-local entry is written before the slot takes ownership under its lock; a channel
    // moved into replaced is destroyed only after the lock is gone.
    threadEntries.entries[id] = {state, channel};
    std::shared_ptr<ShmThreadChannel> replaced;
    std::lock_guard<std::mutex> lock(state->mutex);
    auto& owned = state->channels[std::this_thread::get_id()];
    replaced = std::move(owned);
    owned = std::move(channel);
}

void ShmThreadSlot::Reset()
{
    threadEntries.entries.erase(id);
    std::shared_ptr<ShmThreadChannel> gone;
    std::lock_guard<std::mutex> lock(state->mutex);
    auto found = state->channels.find(std::this_thread::get_id());
    if (found != state->channels.end())
    {
        gone = std::move(found->second);
        state->channels.erase(found);
    }
}

void ShmThreadSlot::ClearAll()
{
    std::map<std::thread::id, std::shared_ptr<ShmThreadChannel>> gone;
    std::lock_guard<std::mutex> lock(state->mutex);
    // The channels are swapped out under the lock and destroyed after it, which keeps their
    // teardown outside the mutex.
    gone.swap(state->channels);
}
} // namespace Quorvelant
