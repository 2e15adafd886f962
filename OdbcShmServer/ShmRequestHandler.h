#pragma once

#include "OdbcBridgeCommonLib/QvOdbcRequests.h"
#include "OdbcClientLib/IQvOdbcBackEnd.h"

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Quorvelant
{
// The helper server's side of the thread channels: reads a request frame at the start of a channel's view,
// runs it on the back end and writes the reply over it. Handles travel as the server's own i32 numbers;
// bindings live in server buffers whose contents travel as value blocks. Shared by every serving thread.
class ShmRequestHandler
{
public:
    // The bytes of rows that one Fetch reply gathers (a single larger row still goes alone).
    static constexpr uint64_t FetchBatchBytes = 1024 * 1024;

    ShmRequestHandler(IQvOdbcBackEnd& backEnd, uint32_t channelSize);
    ~ShmRequestHandler();
    ShmRequestHandler(const ShmRequestHandler&) = delete;
    ShmRequestHandler& operator=(const ShmRequestHandler&) = delete;

    // Never throws: a request that cannot be served is answered with a server error (kind 1).
    void Serve(uint8_t* view, uint32_t size);

    // A server-error reply (kind 1) with the text, cut to what the view can hold.
    static void WriteServerError(const BufferView& out, const std::string& text);

    struct Binding;
    struct Statement;

private:
    void Dispatch(uint32_t type, BufferView& request, const BufferView& reply);

    int32_t Register(QvOdbcHandle handle);
    std::optional<QvOdbcHandle> Find(int32_t id);
    std::optional<QvOdbcHandle> Find(const OptionalHandle& id);
    void Forget(int32_t id);
    std::shared_ptr<Statement> FindStatement(int32_t id);

    template <typename Request, typename Reply, typename Action>
    void Answer(BufferView& request, const BufferView& reply, Action action);

    void ServeConnect(BufferView& request, const BufferView& reply);
    void ServeFetch(BufferView& request, const BufferView& reply);
    template <typename Request>
    void ServeExecDirect(BufferView& request, const BufferView& reply);

    IQvOdbcBackEnd& backEnd;
    uint32_t channelSize;
    std::mutex mutex;
    int32_t nextId = 1;
    std::unordered_map<int32_t, QvOdbcHandle> handles;
    std::unordered_map<int32_t, std::shared_ptr<Statement>> statements;
};
} // namespace Quorvelant
