#pragma once

#include <memory>
#include <string>

namespace Quorvelant
{
namespace Platform
{
class ProcessWatch;
}
class SharedMemoryBufferClient;

// The channel of one client thread and the handle of the server thread that serves it.
class ShmThreadChannel
{
public:
    ShmThreadChannel(std::wstring name, std::unique_ptr<SharedMemoryBufferClient> client);
    ShmThreadChannel(const ShmThreadChannel&) = delete;
    ShmThreadChannel& operator=(const ShmThreadChannel&) = delete;
    // Closes the server-thread handle, then the channel.
    ~ShmThreadChannel();

    const std::wstring& Name() const { return name_; }
    SharedMemoryBufferClient& Client() const { return *client_; }
    // Watches the serving thread: its end cancels a waiting request.
    void SetServerThread(std::unique_ptr<Platform::ProcessWatch> serverThread);

private:
    std::wstring name_;
    std::unique_ptr<SharedMemoryBufferClient> client_;
    std::unique_ptr<Platform::ProcessWatch> serverThread_;
};
} // namespace Quorvelant
