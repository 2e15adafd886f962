#pragma once

#include <memory>

namespace Quorvelant
{
namespace Platform
{
class ProcessWatch;
}
class ShmChannel;
class ShmRequestHandler;

// Serves one client thread's channel on a server thread of its own, until that client thread or the client
// process (its handle is borrowed) ends.
class ShmChannelServer
{
public:
    ShmChannelServer(std::unique_ptr<ShmChannel> channel, std::unique_ptr<Platform::ProcessWatch> clientThread,
                     int clientHandle, ShmRequestHandler& handler);
    ~ShmChannelServer();
    ShmChannelServer(const ShmChannelServer&) = delete;
    ShmChannelServer& operator=(const ShmChannelServer&) = delete;

    void Run();

private:
    std::unique_ptr<ShmChannel> channel;
    std::unique_ptr<Platform::ProcessWatch> clientThread;
    int clientHandle;
    ShmRequestHandler& handler;
};
} // namespace Quorvelant
