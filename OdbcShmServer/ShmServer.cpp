/*
 * Runs the helper server's management loop. Each time the client posts the management channel's
 * request event, one registration frame is read from the channel's view, the named thread channel
 * is opened and unlinked, and a ShmChannelServer is started on a new thread over the one shared
 * ShmRequestHandler. The reply is then written over the same view before the response event is
 * posted. It carries 0 and the serving thread's id, or 1 and an error code. Finished serving
 * threads are joined at the next registration and the rest in the destructor, while
 * ClientProcessOf reads the client's process id out of the channel's name.
 */
#include "OdbcShmServer/ShmServer.h"

#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"
#include "OdbcBridgeCommonLib/QvOdbcRequests.h"
#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcShmServer/ShmChannelServer.h"
#include "OdbcShmServer/ShmRequestHandler.h"
#include "platform/NamedSemaphore.h"
#include "platform/ProcessWatch.h"

#include <cerrno>
#include <cstdio>
#include <future>
#include <system_error>
#include <thread>

namespace Quorvelant
{
namespace
{
const std::wstring ManagementPrefix = L"ThreadManagementChannel_";
const std::wstring ThreadChannelPrefix = L"QvOdbcShmThreadEvent_";

// Writes a reply frame: a leading zero word, then the index and value fields. Callers pass 1 with
// an error code, or 0 with the serving thread's id.
void WriteRegistrationReply(const BufferView& out, uint32_t index, uint32_t value)
{
    LengthPrefixedBufferView frame(out);
    frame.Write<uint32_t>(0);
    WriteFields(frame, RegisterThreadReply{index, value}.Fields());
    frame.Close();
}
} // namespace

ShmServer::ShmServer(IQvOdbcBackEnd& backEnd, const std::wstring& managementChannelName)
    : handler(std::make_unique<ShmRequestHandler>(backEnd, ShmChannel::ThreadChannelSize)),
      channel(ShmChannel::Open(managementChannelName, ShmChannel::ManagementChannelSize))
{
    // Open on both sides now: the names are not needed any more, and none stays behind if the client dies.
    channel->Unlink();
}

ShmServer::~ShmServer()
{
    // Blocks until each remaining serving thread's Run has returned, since a joinable std::thread
    // must be joined before it is destroyed.
    for (ServingThread& serving : servingThreads)
        serving.thread.join();
}

uint32_t ShmServer::ClientProcessOf(const std::wstring& managementChannelName)
{
    // rfind at position 0 tests only the prefix. For example, "ThreadManagementChannel_1234_x"
    // leaves "1234_x", finds the separator at 4 and yields 1234.
    if (managementChannelName.rfind(ManagementPrefix, 0) != 0)
        return 0;
    const std::wstring rest = managementChannelName.substr(ManagementPrefix.size());
    const size_t separator = rest.find(L'_');
    // An empty number, a missing separator or more than 10 digits gives 0; the 10-digit cap keeps
    // the uint64_t sum from overflowing before the UINT32_MAX check.
    if (separator == 0 || separator == std::wstring::npos || separator > 10)
        return 0;
    uint64_t processId = 0;
    for (size_t i = 0; i < separator; ++i)
    {
        if (rest[i] < L'0' || rest[i] > L'9')
            return 0;
        processId = processId * 10 + static_cast<uint64_t>(rest[i] - L'0');
    }
    return processId > UINT32_MAX ? 0 : static_cast<uint32_t>(processId);
}

void ShmServer::Run(const Platform::ProcessWatch& client)
{
    const int watched[] = {client.Handle()};
    for (;;)
    {
        const auto waited = channel->RequestEvent().Wait(watched, std::nullopt);
        // Any wait result other than a posted request ends the loop and so the server.
        if (waited.kind != Platform::NamedSemaphore::WaitResult::Kind::Posted)
            return;
        ServeRegistration(client.Handle());
        // The response is posted after every registration, error replies included, so the client
        // waiting on it is always answered.
        channel->ResponseEvent().Post();
    }
}

void ShmServer::ServeRegistration(int clientHandle)
{
    // Threads whose client thread has gone are joined here, so that their stacks go too.
    std::erase_if(servingThreads, [](ServingThread& serving) {
        // A thread sets done as its last step, so the join below returns at once and the entry can
        // be dropped.
        if (!serving.done->load())
            return false;
        serving.thread.join();
        return true;
    });
    // The request is fully parsed into request before anything is written, because the reply
    // overwrites the same view.
    const BufferView out(channel->View(), channel->Size());
    RegisterThreadRequest request;
    try
    {
        BufferView frame = BufferView::ForReading(channel->View(), channel->Size()).ReadLengthPrefixed();
        const uint32_t type = frame.Read<uint32_t>();
        if (type != RegisterThreadRequestType)
            throw std::runtime_error("Unknown management request type: " + std::to_string(type));
        ReadFields(frame, request.Fields());
    }
    catch (const std::exception& error)
    {
        return ShmRequestHandler::WriteServerError(out, error.what());
    }

    const std::wstring name(request.channelName.begin(), request.channelName.end());
    // Names without the thread-channel prefix are refused with EINVAL before any shared memory is
    // opened.
    if (name.rfind(ThreadChannelPrefix, 0) != 0)
        return WriteRegistrationReply(out, 1, EINVAL);
    // The channel is open before the answer goes out, so the client may remove its names at once.
    std::unique_ptr<ShmChannel> channel;
    std::unique_ptr<Platform::ProcessWatch> clientThread;
    try
    {
        channel = ShmChannel::Open(name, ShmChannel::ThreadChannelSize);
        channel->Unlink();
        // If this throws, the channel opened just above is released by its unique_ptr as the
        // function returns.
        clientThread = Platform::ProcessWatch::ForThread(request.threadId);
    }
    catch (const ShmChannel::Error& error)
    {
        return WriteRegistrationReply(out, 1, static_cast<uint32_t>(error.Code()));
    }
    catch (const std::system_error& error)
    {
        return WriteRegistrationReply(out, 1, static_cast<uint32_t>(error.code().value()));
    }

    auto server =
        std::make_shared<ShmChannelServer>(std::move(channel), std::move(clientThread), clientHandle, *handler);
    // The promise lives on this stack frame and the thread captures it by reference. This is sound
    // only because get() below waits for the thread to set its id before the frame ends.
    std::promise<uint32_t> serving;
    std::future<uint32_t> servingThread = serving.get_future();
    // The flag is shared between the thread and its list entry, so finished threads can be found
    // without blocking in a join.
    auto done = std::make_shared<std::atomic<bool>>(false);
    try
    {
        // The thread holds the server by shared_ptr, keeping the channel and the client-thread
        // watch alive for as long as it serves.
        servingThreads.push_back({std::thread([server, done, &serving] {
                                      serving.set_value(Platform::CurrentThreadId());
                                      try
                                      {
                                          server->Run();
                                      }
                                      catch (const std::exception& error)
                                      {
                                          // The client sees the thread end and drops the channel.
                                          std::fprintf(stderr, "QvOdbcShmServer: %s\n", error.what());
                                      }
                                      done->store(true);
                                  }),
                                  done});
    }
    catch (const std::system_error& error)
    {
        return WriteRegistrationReply(out, 1, static_cast<uint32_t>(error.code().value()));
    }
    // get() blocks until the new thread has reported its platform thread id, which becomes the
    // reply's value.
    WriteRegistrationReply(out, 0, servingThread.get());
}
} // namespace Quorvelant
