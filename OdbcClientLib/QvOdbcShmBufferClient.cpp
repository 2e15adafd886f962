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

[[noreturn]] void ThrowWaitFailure(int error)
{
    throw std::runtime_error("Error waiting for response: " + std::to_string(static_cast<unsigned>(error)));
}
} // namespace

SharedMemoryBufferClient::SendCanceledException::SendCanceledException(int handle)
    : std::runtime_error("Send canceled by handle " + std::to_string(static_cast<unsigned>(handle))), handle_(handle)
{
}

SharedMemoryBufferClient::SharedMemoryBufferClient(uint32_t size, const std::wstring& name)
    : channel_(ShmChannel::Create(name, size))
{
}

SharedMemoryBufferClient::~SharedMemoryBufferClient() = default;

BufferView SharedMemoryBufferClient::Exchange(const std::function<void(const BufferView&)>& writeFrame)
{
    const BufferView view(channel_->View(), channel_->Size());
    writeFrame(view);
    {
        BufferView written = BufferView::ForReading(view.Start(), view.Left());
        lastExchangeSize_ = 4 + uint64_t{written.Read<uint32_t>()};
    }

    channel_->RequestEvent().Post();
    Platform::NamedSemaphore::WaitResult waited{};
    try
    {
        waited = channel_->ResponseEvent().Wait(peerHandles_, timeLimit_);
    }
    catch (const std::system_error& error)
    {
        ThrowWaitFailure(error.code().value());
    }
    using Kind = Platform::NamedSemaphore::WaitResult::Kind;
    if (waited.kind == Kind::TimedOut)
        ThrowWaitFailure(ETIMEDOUT);
    if (waited.kind == Kind::Ended)
        throw SendCanceledException(waited.index < peerHandles_.size() ? peerHandles_[waited.index] : 0);

    BufferView reply = BufferView::ForReading(view.Start(), view.Left());
    BufferView frame = reply.ReadLengthPrefixed();
    lastExchangeSize_ = std::max<uint64_t>(lastExchangeSize_, 4 + frame.Left());
    const uint32_t kind = frame.Read<uint32_t>();
    if (kind == Result)
        return frame;
    if (kind == ServerError)
        throw ServerException(frame.ReadString());
    throw std::logic_error("Unexpected response type: " + std::to_string(kind));
}

void SharedMemoryBufferClient::WipeLastExchange()
{
    WipeMemory(channel_->View(), std::min<uint64_t>(lastExchangeSize_, channel_->Size()));
}
} // namespace Quorvelant
