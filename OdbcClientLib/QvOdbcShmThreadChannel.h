#pragma once

#include <cstdint>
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

    const std::wstring& Name() const { return name; }
    SharedMemoryBufferClient& Client() const { return *client; }
    // Watches the serving thread: its end cancels a waiting request.
    void SetServerThread(std::unique_ptr<Platform::ProcessWatch> watch);
    // The life of the server that serves the channel (see QvOdbcShmBackEnd::Impl).
    uint32_t Generation() const { return generation; }
    void SetGeneration(uint32_t generation) { this->generation = generation; }

private:
    std::wstring name;
    std::unique_ptr<SharedMemoryBufferClient> client;
    std::unique_ptr<Platform::ProcessWatch> serverThread;
    uint32_t generation = 0;
};
} // namespace Quorvelant
