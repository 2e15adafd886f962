#include "OdbcClientLib/QvOdbcShmBackEndImpl.h"

#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcClientLib/QvOdbcShmProcess.h"
#include "platform/ProcessWatch.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace Quorvelant
{
namespace
{
// Names of the channels carry this number. It is random rather than an address, so that no other local
// user can guess a name and reach the channels before they exist.
uint64_t MakeBackEndId()
{
    std::random_device random;
    return (uint64_t{random()} << 32) | random();
}

std::wstring MakeThreadChannelName(uint64_t backEndId, uint32_t threadId)
{
    return L"QvOdbcShmThreadEvent_" + std::to_wstring(Platform::CurrentProcessId()) + L"_" + std::to_wstring(backEndId)
           + L"_" + std::to_wstring(threadId);
}
} // namespace

std::wstring MakeManagementChannelName(uint64_t backEndId)
{
    return L"ThreadManagementChannel_" + std::to_wstring(Platform::CurrentProcessId()) + L"_"
           + std::to_wstring(backEndId);
}

QvOdbcShmBackEnd::Impl::Impl(Architecture architecture, std::unique_ptr<IShmServerFactory> factory,
                             std::chrono::milliseconds registrationTimeLimit)
    : architecture_(architecture), factory_(std::move(factory)), id_(MakeBackEndId()),
      managementChannelName_(MakeManagementChannelName(id_)), registrationTimeLimit_(registrationTimeLimit)
{
    if (!factory_)
        factory_ = std::make_unique<ProcessFactory>();
}

QvOdbcShmBackEnd::Impl::~Impl()
{
    {
        std::lock_guard<std::mutex> lock(statementMutex);
        statements.clear();
    }
    server_.reset();
    managementChannel_.reset();
    threadSlot_.ClearAll();
}

StatementState& QvOdbcShmBackEnd::Impl::FindStatement(int32_t statement)
{
    auto found = statements.find(statement);
    if (found == statements.end())
        throw std::out_of_range("invalid unordered_map<K, T> key");
    return found->second;
}

std::shared_ptr<ShmThreadChannel> QvOdbcShmBackEnd::Impl::GetThreadChannel()
{
    if (auto channel = threadSlot_.Get())
        return channel;
    const uint32_t threadId = Platform::CurrentThreadId();
    const std::wstring name = MakeThreadChannelName(id_, threadId);
    auto channel =
        std::make_shared<ShmThreadChannel>(name, std::make_unique<SharedMemoryBufferClient>(kThreadChannelSize, name));
    const RegisterThreadReply reply = RegisterThread(threadId, *channel);
    if (reply.index == 1)
        throw std::runtime_error("Server failed to create thread: " + std::to_string(reply.value));
    if (reply.index != 0)
        throw std::runtime_error("Invalid index " + std::to_string(reply.index) + " for variant of size 2");
    try
    {
        channel->SetServerThread(Platform::ProcessWatch::ForThread(reply.value));
    }
    catch (const std::system_error& error)
    {
        throw std::runtime_error("Error opening server thread: "
                                 + std::to_string(static_cast<unsigned>(error.code().value())));
    }
    // The server opened the channel before it answered; the names are no longer needed.
    channel->Client().Channel().Unlink();
    threadSlot_.Set(channel);
    return channel;
}

void QvOdbcShmBackEnd::Impl::ResetThreadChannel()
{
    threadSlot_.Reset();
}

RegisterThreadReply QvOdbcShmBackEnd::Impl::RegisterThread(uint32_t threadId, ShmThreadChannel& channel)
{
    std::lock_guard<std::mutex> lock(serverMutex_);
    if (!server_)
        StartServer();
    RegisterThreadRequest request;
    request.threadId = threadId;
    request.channelName.assign(channel.Name().begin(), channel.Name().end());
    try
    {
        const ByteVector payload = managementChannel_->Send(request);
        // The server holds the management channel open from its start on.
        managementChannel_->Channel().Unlink();
        return ReadReply<RegisterThreadReply>(BufferView::ForReading(payload.data(), payload.size()));
    }
    catch (const SharedMemoryBufferClient::SendCanceledException&)
    {
        RestartServer();
        throw;
    }
    catch (const SharedMemoryBufferClient::ServerException&)
    {
        throw;
    }
    catch (...)
    {
        // A server that does not answer in time or answers nonsense is not trusted with another request.
        StopServer();
        throw;
    }
}

void QvOdbcShmBackEnd::Impl::StartServer()
{
    // Made with the first server, so that a process that never uses this back end leaves nothing behind;
    // a used channel may hold a post or a request of the previous server, so every server gets fresh objects.
    managementChannel_.reset();
    managementChannel_ = std::make_unique<SharedMemoryBufferClient>(kManagementChannelSize, managementChannelName_);
    managementChannel_->SetTimeLimit(registrationTimeLimit_);
    try
    {
        server_ = factory_->Create(architecture_, managementChannelName_);
    }
    catch (...)
    {
        // No server will open it.
        managementChannel_.reset();
        throw;
    }
    managementChannel_->SetPeerHandles(server_->GetWaitHandles());
}

void QvOdbcShmBackEnd::Impl::StopServer()
{
    server_.reset();
}

void QvOdbcShmBackEnd::Impl::RestartServer()
{
    // Every thread's channel belonged to the old server. The new one starts with the next registration, so
    // that a caller that gives up after this failure leaves no fresh helper and channel behind.
    threadSlot_.ClearAll();
    StopServer();
}
} // namespace Quorvelant
