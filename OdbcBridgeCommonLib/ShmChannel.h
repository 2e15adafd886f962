#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quorvelant
{
namespace Platform
{
class NamedSemaphore;
class SharedMemory;
} // namespace Platform

// One named channel between the bridge and its helper server: a request event, a response event (both
// auto-reset) and a mapping of Size() bytes, named name + "_RequestEvent", "_ResponseEvent", "_Mapping".
// The client creates the objects (exclusively, owner-only); the server opens them and accepts them only
// when they belong to its own user.
class ShmChannel
{
public:
    static constexpr uint32_t kManagementChannelSize = 1024;
    static constexpr uint32_t kThreadChannelSize = 16 * 1024 * 1024;

    // A channel object that cannot be created or opened; the text names which, with the system error.
    class Error : public std::runtime_error
    {
    public:
        Error(const std::string& text, int code) : std::runtime_error(text), code_(code) {}
        int Code() const { return code_; }

    private:
        int code_;
    };

    // Both throw ShmChannel::Error.
    static std::unique_ptr<ShmChannel> Create(const std::wstring& name, uint32_t size);
    static std::unique_ptr<ShmChannel> Open(const std::wstring& name, uint32_t size);

    ShmChannel(const ShmChannel&) = delete;
    ShmChannel& operator=(const ShmChannel&) = delete;
    // Unmaps the view and closes the mapping, the response event and the request event, in that order.
    ~ShmChannel();

    const std::wstring& Name() const { return name_; }
    uint32_t Size() const { return size_; }
    uint8_t* View() const;
    Platform::NamedSemaphore& RequestEvent() const { return *requestEvent_; }
    Platform::NamedSemaphore& ResponseEvent() const { return *responseEvent_; }

    // Removes the names once both sides hold the objects open, so nobody else can reach them and nothing is
    // left behind if a side dies. Either side may do it.
    void Unlink();

private:
    ShmChannel(std::wstring name, uint32_t size, bool create);

    std::wstring name_;
    uint32_t size_;
    std::unique_ptr<Platform::NamedSemaphore> requestEvent_;
    std::unique_ptr<Platform::NamedSemaphore> responseEvent_;
    std::unique_ptr<Platform::SharedMemory> mapping_;
};
} // namespace Quorvelant
