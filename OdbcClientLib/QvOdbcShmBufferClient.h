#pragma once

#include "OdbcBridgeCommonLib/QvOdbcRequests.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvelant
{
class ShmChannel;

// The client end of one channel: writes a request into the shared view, signals it and waits until the
// server signals its reply or a watched handle reports that the peer is gone.
class SharedMemoryBufferClient
{
public:
    // The peer ended while a request waited: "Send canceled by handle " + the handle that reported it.
    class SendCanceledException : public std::runtime_error
    {
    public:
        explicit SendCanceledException(int handle);
        int Handle() const { return handle; }

    private:
        int handle;
    };

    // No reply within the time limit: "Error waiting for response: 110".
    class TimedOutException : public std::runtime_error
    {
    public:
        TimedOutException();
    };

    // A reply of kind 1: the server's error text.
    class ServerException : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Creates the channel (exclusively; see ShmChannel). The wait list holds only the response event.
    SharedMemoryBufferClient(uint32_t size, const std::wstring& name);
    ~SharedMemoryBufferClient();

    ShmChannel& Channel() const { return *channel; }
    // The handles after the response event in the wait list: those whose end means that the peer is gone.
    void SetPeerHandles(std::vector<int> handles) { peerHandles = std::move(handles); }
    // A limit for each wait; past it the exchange fails with TimedOutException. None by default.
    void SetTimeLimit(std::optional<std::chrono::milliseconds> limit) { timeLimit = limit; }

    // One exchange: writeFrame writes the request at the start of the view. Returns the payload of a kind-0
    // reply in place in the view (valid until the next exchange).
    BufferView Exchange(const std::function<void(const BufferView&)>& writeFrame);

    // One request; the payload of its reply copied out.
    template <typename Request>
    ByteVector Send(const Request& request)
    {
        return Exchange([&](const BufferView& view) { WriteRequestFrame(view, request); }).ReadRemaining();
    }

    // One request; the payload of its reply copied into payload, whose storage is reused across calls.
    template <typename Request>
    void SendInto(const Request& request, ByteVector& payload)
    {
        const BufferView reply = Exchange([&](const BufferView& view) { WriteRequestFrame(view, request); });
        payload.assign(reply.Current(), reply.Current() + reply.Left());
    }

    // Zeroes the bytes that the last request and its reply took in the view (a request held a secret).
    void WipeLastExchange();

private:
    std::unique_ptr<ShmChannel> channel;
    std::vector<int> peerHandles;
    std::optional<std::chrono::milliseconds> timeLimit;
    uint64_t lastExchangeSize = 0;
};
} // namespace Quorvelant
