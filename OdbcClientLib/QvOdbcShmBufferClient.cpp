/*
 * Drives one request-and-reply exchange over a shared-memory channel from the client side. The
 * caller's writer fills the view, the request event is posted, and the response event is awaited
 * together with the peer handles and the optional time limit. The reply frame is then read from
 * the start of the same view and becomes a payload, a ServerException or a logic error. The larger
 * of the request's and the reply's sizes is kept, so that WipeLastExchange zeroes both.
 */
#include "OdbcClientLib/QvOdbcShmBufferClient.h"

#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "platform/NamedSemaphore.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Quorvelant
{
namespace
{
enum ReplyKind : uint32_t
{
    Result = 0,
    ServerError = 1,
};

// A wait that fails with a system error becomes a runtime_error that carries the error number.
[[noreturn]] void ThrowWaitFailure(int error)
{
    throw std::runtime_error("Error waiting for response: " + std::to_string(static_cast<unsigned>(error)));
}
} // namespace

SharedMemoryBufferClient::TimedOutException::TimedOutException()
    : std::runtime_error("Error waiting for response: " + std::to_string(ETIMEDOUT))
{
}

SharedMemoryBufferClient::SendCanceledException::SendCanceledException(int handle)
    : std::runtime_error("Send canceled by handle " + std::to_string(static_cast<unsigned>(handle))), handle(handle)
{
}

SharedMemoryBufferClient::SharedMemoryBufferClient(uint32_t size, const std::wstring& name)
    : channel(ShmChannel::Create(name, size))
{
}

SharedMemoryBufferClient::~SharedMemoryBufferClient() = default;

BufferView SharedMemoryBufferClient::Exchange(const std::function<void(const BufferView&)>& writeFrame)
{
    const BufferView view(channel->View(), channel->Size());
    writeFrame(view);
    {
        BufferView written = BufferView::ForReading(view.Start(), view.Left());
        // The frame's length prefix plus its own 4 bytes: a request whose prefix says 120 gives
        // 124.
        lastExchangeSize = 4 + uint64_t{written.Read<uint32_t>()};
    }

    channel->RequestEvent().Post();
    Platform::NamedSemaphore::WaitResult waited{};
    try
    {
        waited = channel->ResponseEvent().Wait(peerHandles, timeLimit);
    }
    catch (const std::system_error& error)
    {
        ThrowWaitFailure(error.code().value());
    }
    using Kind = Platform::NamedSemaphore::WaitResult::Kind;
    if (waited.kind == Kind::TimedOut)
        throw TimedOutException();
    // The index that the wait reports picks the peer handle that ended; an index outside the list
    // gives 0.
    if (waited.kind == Kind::Ended)
        throw SendCanceledException(waited.index < peerHandles.size() ? peerHandles[waited.index] : 0);

    BufferView reply = BufferView::ForReading(view.Start(), view.Left());
    BufferView frame = reply.ReadLengthPrefixed();
    // The reply may be longer or shorter than the request, so the larger of the two decides how
    // much a wipe must cover.
    lastExchangeSize = std::max<uint64_t>(lastExchangeSize, 4 + frame.Left());
    const uint32_t kind = frame.Read<uint32_t>();
    if (kind == Result)
        return frame;
    if (kind == ServerError)
        throw ServerException(frame.ReadString());
    throw std::logic_error("Unexpected response type: " + std::to_string(kind));
}

void SharedMemoryBufferClient::WipeLastExchange()
{
    WipeMemory(channel->View(), std::min<uint64_t>(lastExchangeSize, channel->Size()));
}
} // namespace Quorvelant
