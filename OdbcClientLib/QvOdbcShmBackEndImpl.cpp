#include "OdbcClientLib/QvOdbcShmBackEndImpl.h"

#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcClientLib/QvOdbcShmProcess.h"
#include "platform/EndedProcessFiles.h"
#include "platform/IpcName.h"
#include "platform/ProcessWatch.h"
#include "platform/TextConversion.h"

#include "OdbcBridgeCommonLib/CheckedNarrow.h"

#include <cerrno>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <system_error>

namespace Quorvelant
{
namespace
{
constexpr char ManagementChannelPrefix[] = "ThreadManagementChannel_";
constexpr char ThreadChannelPrefix[] = "QvOdbcShmThreadEvent_";

// Names of the channels carry this number. It is random rather than an address, so that no other local
// user can guess a name and reach the channels before they exist.
uint64_t MakeBackEndId()
{
    std::random_device random;
    return (uint64_t{random()} << 32) | random();
}

// The creator of a /dev/shm entry of a channel named here, 0 for any other entry: the channel's name as made
// here, then its objects' suffixes as ShmChannel writes them, a semaphore's entry with "sem." before it.
pid_t ChannelCreator(std::string_view entry)
{
    const bool semaphore = entry.starts_with("sem.");
    if (semaphore)
        entry.remove_prefix(4);
    const auto cut = [&entry](std::string_view suffix) {
        if (!entry.ends_with(suffix))
            return false;
        entry.remove_suffix(suffix.size());
        return true;
    };
    if (semaphore ? !cut(ShmChannel::RequestEventSuffix) && !cut(ShmChannel::ResponseEventSuffix)
                  : !cut(ShmChannel::MappingSuffix))
        return 0;
    // Management channel: pid "_" back-end id; thread channel: pid "_" back-end id "_" thread id.
    const auto backEndId = [](std::string_view rest) { return Platform::TakeDecimal(rest) && rest.empty(); };
    const auto threadChannel = [](std::string_view rest) {
        if (!Platform::TakeDecimal(rest) || !rest.starts_with('_'))
            return false;
        rest.remove_prefix(1);
        return Platform::TakeDecimal(rest, UINT32_MAX) && rest.empty();
    };
    if (const pid_t creator = Platform::ProcessIdInName(entry, ManagementChannelPrefix, '_', backEndId))
        return creator;
    return Platform::ProcessIdInName(entry, ThreadChannelPrefix, '_', threadChannel);
}

std::wstring MakeThreadChannelName(uint64_t backEndId, uint32_t threadId)
{
    return Platform::Utf8ToWide(ThreadChannelPrefix) + std::to_wstring(Platform::CurrentProcessId()) + L"_"
           + std::to_wstring(backEndId) + L"_" + std::to_wstring(threadId);
}

// "30 seconds", "1 second", "200 milliseconds".
std::string LimitText(std::chrono::milliseconds limit)
{
    const auto count = limit.count();
    if (count % 1000 != 0)
        return std::to_string(count) + " milliseconds";
    return std::to_string(count / 1000) + (count == 1000 ? " second" : " seconds");
}
} // namespace

std::wstring MakeManagementChannelName(uint64_t backEndId)
{
    return Platform::Utf8ToWide(ManagementChannelPrefix) + std::to_wstring(Platform::CurrentProcessId()) + L"_"
           + std::to_wstring(backEndId);
}

QvOdbcShmBackEnd::Impl::Impl(Architecture architecture, std::unique_ptr<IShmServerFactory> factory,
                             std::chrono::milliseconds registrationTimeLimit)
    : architecture(architecture), factory(std::move(factory)), id(MakeBackEndId()),
      managementChannelName(MakeManagementChannelName(id)), registrationTimeLimit(registrationTimeLimit)
{
    if (!this->factory)
        this->factory = std::make_unique<ProcessFactory>();
    // Every process with the bridge clears what killed runs left, also one that never starts a helper.
    Platform::RemoveIpcObjectsOfEndedProcesses(ChannelCreator);
}

QvOdbcShmBackEnd::Impl::~Impl()
{
    {
        std::lock_guard<std::mutex> lock(statementMutex);
        statements.clear();
    }
    server.reset();
    managementChannel.reset();
    threadSlot.ClearAll();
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
    if (auto channel = threadSlot.Get())
        return channel;
    const uint32_t threadId = Platform::CurrentThreadId();
    const std::wstring name = MakeThreadChannelName(id, threadId);
    auto channel =
        std::make_shared<ShmThreadChannel>(name, std::make_unique<SharedMemoryBufferClient>(ThreadChannelSize, name));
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
        // A helper killed right after its answer leaves no thread to watch: the call fails with its loss.
        if (const std::optional<std::string> lost = LoseServerIfEnded(channel->Generation()))
            throw ServerLostException(*lost, channel->Generation());
        throw std::runtime_error("Error opening server thread: "
                                 + std::to_string(static_cast<unsigned>(error.code().value())));
    }
    // The server opened the channel before it answered; the names are no longer needed.
    channel->Client().Channel().Unlink();
    threadSlot.Set(channel);
    return channel;
}

void QvOdbcShmBackEnd::Impl::ResetThreadChannel()
{
    threadSlot.Reset();
}

RegisterThreadReply QvOdbcShmBackEnd::Impl::RegisterThread(uint32_t threadId, ShmThreadChannel& channel)
{
    std::lock_guard<std::mutex> lock(serverMutex);
    // A server that died while no request waited on it is replaced before anyone waits for it in vain.
    if (server && ServerHasEnded())
        LoseServerLocked(currentGeneration);
    if (!server)
    {
        try
        {
            StartServer();
        }
        catch (const std::exception& error)
        {
            // The calls that need it fail as calls on a lost helper do, saying why.
            const uint32_t life = currentGeneration;
            throw ServerLostException(
                RecordLossLocked(std::string("Cannot start the ODBC helper: ") + error.what() + "."), life);
        }
    }
    channel.SetGeneration(currentGeneration);
    RegisterThreadRequest request;
    request.threadId = threadId;
    request.channelName.assign(channel.Name().begin(), channel.Name().end());
    try
    {
        const ByteVector payload = managementChannel->Send(request);
        // The server holds the management channel open from its start on.
        managementChannel->Channel().Unlink();
        return ReadReply<RegisterThreadReply>(BufferView::ForReading(payload.data(), payload.size()));
    }
    catch (const SharedMemoryBufferClient::SendCanceledException&)
    {
        const uint32_t life = currentGeneration;
        throw ServerLostException(LoseServerLocked(life), life);
    }
    catch (const SharedMemoryBufferClient::ServerException&)
    {
        throw;
    }
    catch (const SharedMemoryBufferClient::TimedOutException&)
    {
        // A hung helper fails the call as a lost one does; the loss ends it and drops its channels.
        const uint32_t life = currentGeneration;
        throw ServerLostException(RecordLossLocked("Lost the connection to the ODBC helper: " + server->Describe()
                                                   + " did not answer within " + LimitText(registrationTimeLimit)
                                                   + "."),
                                  life);
    }
    catch (...)
    {
        // A server whose wait failed or that answers nonsense is not trusted with another request.
        StopServer();
        throw;
    }
}

uint32_t& QvOdbcShmBackEnd::Impl::ReplyGeneration()
{
    thread_local uint32_t generation = 0;
    return generation;
}

std::optional<uint32_t>& QvOdbcShmBackEnd::Impl::HandleGeneration()
{
    thread_local std::optional<uint32_t> generation;
    return generation;
}

std::string QvOdbcShmBackEnd::Impl::LostTextOf(uint32_t generation)
{
    std::lock_guard<std::mutex> lock(lostMutex);
    return lostTexts[generation];
}

int32_t QvOdbcShmBackEnd::Impl::ToServer(QvOdbcHandle handle)
{
    return Convert(handle, true);
}

int32_t QvOdbcShmBackEnd::Impl::Convert(QvOdbcHandle handle, bool call)
{
    const int64_t value = static_cast<int64_t>(reinterpret_cast<intptr_t>(handle));
    const auto number = static_cast<int32_t>(static_cast<uint32_t>(value));
    const int64_t life =
        static_cast<int64_t>(static_cast<uint64_t>(value) - static_cast<uint64_t>(int64_t{number})) >> 32;
    const uint32_t current = currentGeneration;
    if (life == current)
    {
        HandleGeneration() = current;
        return number;
    }
    if (life >= 0 && life < current)
    {
        std::lock_guard<std::mutex> lock(lostMutex);
        // A new failure on the handle: its diagnostic is there to be read again.
        if (call)
            lostErrorsTaken.erase(value);
        throw ServerLostException(lostTexts[static_cast<uint32_t>(life)], static_cast<uint32_t>(life));
    }
    return CheckedNarrow<int32_t>(value);
}

OptionalHandle QvOdbcShmBackEnd::Impl::ToServerOptional(QvOdbcHandle handle)
{
    return handle ? OptionalHandle(ToServer(handle)) : OptionalHandle();
}

QvOdbcHandle QvOdbcShmBackEnd::Impl::FromServer(int32_t handle) const
{
    const int64_t value = int64_t{handle} + static_cast<int64_t>(uint64_t{ReplyGeneration()} << 32);
    return reinterpret_cast<QvOdbcHandle>(static_cast<intptr_t>(value));
}

QvOdbcHandle QvOdbcShmBackEnd::Impl::LostHandle(uint32_t generation)
{
    // Below zero, where the server never numbers; each one its own, for SQLError's once-per-failure rule.
    const int32_t number = --lostHandleNumber;
    const int64_t value = int64_t{number} + static_cast<int64_t>(uint64_t{generation} << 32);
    return reinterpret_cast<QvOdbcHandle>(static_cast<intptr_t>(value));
}

std::optional<std::string> QvOdbcShmBackEnd::Impl::LostText(QvOdbcHandle handle)
{
    if (!handle)
        return std::nullopt;
    try
    {
        Convert(handle, false);
        return std::nullopt;
    }
    catch (const ServerLostException& lost)
    {
        return std::string(lost.what());
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

bool QvOdbcShmBackEnd::Impl::TakeLostError(QvOdbcHandle handle)
{
    std::lock_guard<std::mutex> lock(lostMutex);
    return lostErrorsTaken.insert(static_cast<int64_t>(reinterpret_cast<intptr_t>(handle))).second;
}

void QvOdbcShmBackEnd::Impl::ForgetLostStatements()
{
    const uint32_t current = currentGeneration;
    std::lock_guard<std::mutex> lock(statementMutex);
    std::erase_if(statements, [current](const auto& entry) { return entry.second.generation != current; });
}

std::string QvOdbcShmBackEnd::Impl::LoseServer(uint32_t generation)
{
    std::lock_guard<std::mutex> lock(serverMutex);
    return LoseServerLocked(generation);
}

std::string QvOdbcShmBackEnd::Impl::LoseServerLocked(uint32_t generation)
{
    // The first thread to see a server's loss records it; the others find the text.
    if (generation == currentGeneration)
    {
        RecordLossLocked("Lost the connection to the ODBC helper: "
                         + (server ? server->DescribeEnd() : std::string("the helper server ended")) + ".");
    }
    return LostTextOf(generation);
}

std::string QvOdbcShmBackEnd::Impl::RecordLossLocked(const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(lostMutex);
        lostTexts[currentGeneration] = text;
    }
    RestartServer();
    ++currentGeneration;
    return text;
}

std::optional<std::string> QvOdbcShmBackEnd::Impl::LoseServerIfEnded(uint32_t generation)
{
    std::lock_guard<std::mutex> lock(serverMutex);
    if (generation != currentGeneration)
        return LostTextOf(generation);
    // A killed process's threads may be gone a moment before the process is seen to end.
    if (!server || !ServerHasEnded(std::chrono::seconds(1)))
        return std::nullopt;
    return LoseServerLocked(generation);
}

bool QvOdbcShmBackEnd::Impl::ServerHasEnded(std::chrono::milliseconds limit)
{
    std::vector<pollfd> handles;
    for (int handle : server->GetWaitHandles())
        handles.push_back({handle, POLLIN, 0});
    int ready;
    do
        ready = ::poll(handles.data(), handles.size(), static_cast<int>(limit.count()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void QvOdbcShmBackEnd::Impl::StartServer()
{
    // Made with the first server, so that a process that never uses this back end leaves nothing behind;
    // a used channel may hold a post or a request of the previous server, so every server gets fresh objects.
    managementChannel.reset();
    // Names that a run killed before its helper took them left behind; every name carries its creator.
    Platform::RemoveIpcObjectsOfEndedProcesses(ChannelCreator);
    managementChannel = std::make_unique<SharedMemoryBufferClient>(ManagementChannelSize, managementChannelName);
    managementChannel->SetTimeLimit(registrationTimeLimit);
    try
    {
        server = factory->Create(architecture, managementChannelName);
    }
    catch (...)
    {
        // No server will open it.
        managementChannel.reset();
        throw;
    }
    managementChannel->SetPeerHandles(server->GetWaitHandles());
}

void QvOdbcShmBackEnd::Impl::StopServer()
{
    server.reset();
}

void QvOdbcShmBackEnd::Impl::RestartServer()
{
    // Every thread's channel belonged to the old server. The new one starts with the next registration, so
    // that a caller that gives up after this failure leaves no fresh helper and channel behind.
    threadSlot.ClearAll();
    StopServer();
}

void QvOdbcShmBackEnd::RemoveChannelsOfEndedProcesses()
{
    Platform::RemoveIpcObjectsOfEndedProcesses(ChannelCreator);
}
} // namespace Quorvelant
