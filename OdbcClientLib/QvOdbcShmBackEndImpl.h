#pragma once

#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcClientLib/QvOdbcShmBackEnd.h"
#include "OdbcClientLib/QvOdbcShmBufferClient.h"
#include "OdbcClientLib/QvOdbcShmServer.h"
#include "OdbcClientLib/QvOdbcShmThreadChannel.h"
#include "OdbcClientLib/QvOdbcShmThreadSlot.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvelant
{
struct BoundColumn
{
    SQLSMALLINT cType = 0;
    SQLPOINTER buffer = nullptr;
    uint32_t bufferLength = 0;
    SQLLEN* indicator = nullptr;
};

struct BoundParameter
{
    SQLSMALLINT ioType = 0;
    SQLSMALLINT cType = 0;
    SQLPOINTER buffer = nullptr;
    uint32_t bufferLength = 0;
    SQLLEN* indicator = nullptr;
};

// The client's record of one server statement: its connection, its bindings and the rows of the last
// Fetch reply that are not handed out yet.
struct StatementState
{
    int32_t connection = 0;
    // The life of the server that holds the statement.
    uint32_t generation = 0;
    std::vector<BoundColumn> columns;
    std::vector<BoundParameter> parameters;
    ByteVector batch;
    size_t batchPosition = 0;

    size_t BatchLeft() const { return batch.size() - batchPosition; }
    void DiscardBatch()
    {
        batch.clear();
        batchPosition = 0;
    }
};

// "ThreadManagementChannel_" + process id + "_" + back-end id.
std::wstring MakeManagementChannelName(uint64_t backEndId);

// The state of a shared-memory back end: the helper server, its management channel and the threads'
// channels, and the statement table.
class QvOdbcShmBackEnd::Impl
{
public:
    static constexpr uint32_t ManagementChannelSize = ShmChannel::ManagementChannelSize;
    static constexpr uint32_t ThreadChannelSize = ShmChannel::ThreadChannelSize;

    Impl(Architecture architecture, std::unique_ptr<IShmServerFactory> factory,
         std::chrono::milliseconds registrationTimeLimit);
    ~Impl();

    Architecture GetArchitecture() const { return architecture; }
    uint64_t Id() const { return id; }
    const std::wstring& ManagementChannelName() const { return managementChannelName; }

    // The calling thread's channel, made and registered on first use.
    std::shared_ptr<ShmThreadChannel> GetThreadChannel();
    void ResetThreadChannel();
    RegisterThreadReply RegisterThread(uint32_t threadId, ShmThreadChannel& channel);

    // A request that the server cannot answer because it is gone or never started, or a handle of a server
    // that is gone: the operation fails like a call on a broken connection. The text names the server and how
    // it ended; the generation is the life of the server that was lost.
    class ServerLostException : public std::runtime_error
    {
    public:
        ServerLostException(const std::string& text, uint32_t generation)
            : std::runtime_error(text), generation(generation)
        {
        }
        uint32_t Generation() const { return generation; }

    private:
        uint32_t generation;
    };

    // One request on the calling thread's channel. A lost server is dropped with every channel it served
    // (the next request starts a new one) and its handles stay failed; ServerLostException says so.
    template <typename Request>
    ByteVector Send(const Request& request)
    {
        return OnThreadChannel([&](SharedMemoryBufferClient& client) { return client.Send(request); });
    }

    // Send with the reply's payload copied into payload (a fetch batch reuses its storage).
    template <typename Request>
    void SendInto(const Request& request, ByteVector& payload)
    {
        OnThreadChannel([&](SharedMemoryBufferClient& client) {
            client.SendInto(request, payload);
            return 0;
        });
    }

    template <typename Action>
    auto OnThreadChannel(Action action)
    {
        std::shared_ptr<ShmThreadChannel> channel = GetThreadChannel();
        // The request's handles may belong to a server whose loss the registration has only now found.
        if (const std::optional<uint32_t> life = HandleGeneration(); life && *life != channel->Generation())
            throw ServerLostException(LostTextOf(*life), *life);
        try
        {
            auto result = action(channel->Client());
            ReplyGeneration() = channel->Generation();
            return result;
        }
        catch (const SharedMemoryBufferClient::SendCanceledException&)
        {
            ResetThreadChannel();
            throw ServerLostException(LoseServer(channel->Generation()), channel->Generation());
        }
    }

    // Handles carry the life of the server that issued them above their 32 bits (none for the first
    // server, so its handles are the server's numbers). A handle of a lost server raises
    // ServerLostException; any other value that does not fit the server's i32 raises the range error.
    int32_t ToServer(QvOdbcHandle handle);
    OptionalHandle ToServerOptional(QvOdbcHandle handle);
    // A handle that the server of the calling thread's last reply issued.
    QvOdbcHandle FromServer(int32_t handle) const;
    // A new handle of the lost server of that life, never one the server issued: what an allocation that
    // failed with the loss gives back, so that the loss's diagnostic can be read from it.
    QvOdbcHandle LostHandle(uint32_t generation);
    // The text of the server's loss when the handle belongs to a lost server.
    std::optional<std::string> LostText(QvOdbcHandle handle);
    // True once per failure on a lost handle: SQLError hands each diagnostic out once.
    bool TakeLostError(QvOdbcHandle handle);
    // The life of the running (or next) server.
    uint32_t Generation() const { return currentGeneration; }
    // Drops the records of statements of lost servers.
    void ForgetLostStatements();

    // Statement table; the caller holds statementMutex.
    StatementState& FindStatement(int32_t statement);

    std::mutex statementMutex;
    std::unordered_map<int32_t, StatementState> statements;

    // The life of the server that gave the calling thread's last reply.
    static uint32_t& ReplyGeneration();
    // The life of the handles that the calling thread's current operation converted, if any; an operation
    // starts with none.
    static std::optional<uint32_t>& HandleGeneration();

private:
    // Marks the server of that life as lost (once), stops it and drops its channels; returns the text.
    std::string LoseServer(uint32_t generation);
    // Called with the server mutex held.
    std::string LoseServerLocked(uint32_t generation);
    std::string LostTextOf(uint32_t generation);
    // ToServer; a call (not a diagnostic query) on a lost handle makes its diagnostic readable again.
    int32_t Convert(QvOdbcHandle handle, bool call);
    // Whether the running server has ended, or ends within the limit.
    bool ServerHasEnded(std::chrono::milliseconds limit = std::chrono::milliseconds(0));
    // The text of the loss of the server of that life when it is lost or has ended (it is then marked lost).
    std::optional<std::string> LoseServerIfEnded(uint32_t generation);
    // Records the loss of the server of the running life (which never started when no server runs) with that
    // text and moves on to the next life; returns the text. Called with the server mutex held.
    std::string RecordLossLocked(const std::string& text);
    void StartServer();
    void StopServer();
    void RestartServer();

    Architecture architecture;
    std::unique_ptr<IShmServerFactory> factory;
    std::mutex serverMutex;
    ShmThreadSlot threadSlot;
    uint64_t id;
    std::wstring managementChannelName;
    std::unique_ptr<SharedMemoryBufferClient> managementChannel;
    std::chrono::milliseconds registrationTimeLimit;
    std::unique_ptr<IShmServer> server;
    // The life of the running (or next) server; every loss starts a new one.
    std::atomic<uint32_t> currentGeneration{0};
    std::mutex lostMutex;
    std::map<uint32_t, std::string> lostTexts;
    std::set<int64_t> lostErrorsTaken;
    // The number of the last handle made for a lost server; they count down from -1.
    std::atomic<int32_t> lostHandleNumber{0};
};
} // namespace Quorvelant
