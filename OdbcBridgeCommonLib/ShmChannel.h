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
    static constexpr uint32_t ManagementChannelSize = 1024;
    static constexpr uint32_t ThreadChannelSize = 16 * 1024 * 1024;
    // What the channel's name is followed by in its objects' names (the events are semaphores).
    static constexpr char RequestEventSuffix[] = "_RequestEvent";
    static constexpr char ResponseEventSuffix[] = "_ResponseEvent";
    static constexpr char MappingSuffix[] = "_Mapping";

    // A channel object that cannot be created or opened; the text names which, with the system error.
    class Error : public std::runtime_error
    {
    public:
        Error(const std::string& text, int code) : std::runtime_error(text), code(code) {}
        int Code() const { return code; }

    private:
        int code;
    };

    // Both throw ShmChannel::Error.
    static std::unique_ptr<ShmChannel> Create(const std::wstring& name, uint32_t size);
    static std::unique_ptr<ShmChannel> Open(const std::wstring& name, uint32_t size);

    ShmChannel(const ShmChannel&) = delete;
    ShmChannel& operator=(const ShmChannel&) = delete;
    // Unmaps the view and closes the mapping, the response event and the request event, in that order.
    ~ShmChannel();

    const std::wstring& Name() const { return name; }
    uint32_t Size() const { return size; }
    uint8_t* View() const;
    Platform::NamedSemaphore& RequestEvent() const { return *requestEvent; }
    Platform::NamedSemaphore& ResponseEvent() const { return *responseEvent; }

    // Removes the names once both sides hold the objects open, so nobody else can reach them and nothing is
    // left behind if a side dies. Either side may do it.
    void Unlink();

private:
    ShmChannel(std::wstring name, uint32_t size, bool create);

    std::wstring name;
    uint32_t size;
    std::unique_ptr<Platform::NamedSemaphore> requestEvent;
    std::unique_ptr<Platform::NamedSemaphore> responseEvent;
    std::unique_ptr<Platform::SharedMemory> mapping;
};
} // namespace Quorvelant
