#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Quorvelant
{
namespace Platform
{
class ProcessWatch;
}
class IQvOdbcBackEnd;
class ShmChannel;
class ShmRequestHandler;

// The helper server's management channel: each registration names a client thread and its channel; the
// server opens that channel and serves it on a thread of its own through the back end.
class ShmServer
{
public:
    // Opens the management channel; throws ShmChannel::Error.
    ShmServer(IQvOdbcBackEnd& backEnd, const std::wstring& managementChannelName);
    // Waits for the serving threads, which end once the client has.
    ~ShmServer();
    ShmServer(const ShmServer&) = delete;
    ShmServer& operator=(const ShmServer&) = delete;

    // Serves registrations until the client process (the watched one) ends; the serving threads end with it.
    void Run(const Platform::ProcessWatch& client);

    // The process id that a management channel's name carries, or 0 when the name is not one.
    static uint32_t ClientProcessOf(const std::wstring& managementChannelName);

private:
    void ServeRegistration(int clientHandle);

    std::unique_ptr<ShmRequestHandler> handler;
    std::unique_ptr<ShmChannel> channel;
    struct ServingThread
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<ServingThread> servingThreads;
};
} // namespace Quorvelant
