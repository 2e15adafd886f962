#pragma once

#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcClientLib/QvOdbcShmBackEnd.h"
#include "OdbcClientLib/QvOdbcShmBufferClient.h"
#include "OdbcClientLib/QvOdbcShmServer.h"
#include "OdbcClientLib/QvOdbcShmThreadChannel.h"
#include "OdbcClientLib/QvOdbcShmThreadSlot.h"

#include <cstdint>
#include <mutex>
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
    static constexpr uint32_t kManagementChannelSize = ShmChannel::kManagementChannelSize;
    static constexpr uint32_t kThreadChannelSize = ShmChannel::kThreadChannelSize;

    Impl(Architecture architecture, std::unique_ptr<IShmServerFactory> factory,
         std::chrono::milliseconds registrationTimeLimit);
    ~Impl();

    Architecture GetArchitecture() const { return architecture_; }
    uint64_t Id() const { return id_; }
    const std::wstring& ManagementChannelName() const { return managementChannelName_; }

    // The calling thread's channel, made and registered on first use.
    std::shared_ptr<ShmThreadChannel> GetThreadChannel();
    void ResetThreadChannel();
    RegisterThreadReply RegisterThread(uint32_t threadId, ShmThreadChannel& channel);

    // One request on the calling thread's channel; a lost channel is dropped (the next request makes a new
    // one) and the cancellation goes on to the caller.
    template <typename Request>
    ByteVector Send(const Request& request)
    {
        return OnThreadChannel([&](SharedMemoryBufferClient& client) { return client.Send(request); });
    }

    template <typename Action>
    auto OnThreadChannel(Action action)
    {
        std::shared_ptr<ShmThreadChannel> channel = GetThreadChannel();
        try
        {
            return action(channel->Client());
        }
        catch (const SharedMemoryBufferClient::SendCanceledException&)
        {
            ResetThreadChannel();
            throw;
        }
    }

    // Statement table; the caller holds statementMutex.
    StatementState& FindStatement(int32_t statement);

    std::mutex statementMutex;
    std::unordered_map<int32_t, StatementState> statements;

private:
    // Called with the server mutex held.
    void StartServer();
    void StopServer();
    void RestartServer();

    Architecture architecture_;
    std::unique_ptr<IShmServerFactory> factory_;
    std::mutex serverMutex_;
    ShmThreadSlot threadSlot_;
    uint64_t id_;
    std::wstring managementChannelName_;
    std::unique_ptr<SharedMemoryBufferClient> managementChannel_;
    std::chrono::milliseconds registrationTimeLimit_;
    std::unique_ptr<IShmServer> server_;
};
} // namespace Quorvelant
