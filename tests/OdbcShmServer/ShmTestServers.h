#pragma once

// An in-process stand-in for the helper server, for tests of the shared-memory back end: a scripted server
// that records every request frame and answers with scripted reply frames. It ends the way a helper process
// does: its threads go and the handles the client watches report it.

#include "OdbcBridgeCommonLib/LengthPrefixedBufferView.h"
#include "OdbcBridgeCommonLib/QvOdbcRequests.h"
#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcClientLib/QvOdbcShmServer.h"
#include "platform/NamedSemaphore.h"
#include "platform/ProcessWatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Quorvelant::Testing
{
// A thread that lives until Stop: its handle stands for a live server process.
class Lifeline
{
public:
    Lifeline()
    {
        std::promise<uint32_t> started;
        thread = std::thread([this, &started] {
            started.set_value(Platform::CurrentThreadId());
            stop.get_future().wait();
        });
        watch = Platform::ProcessWatch::ForThread(started.get_future().get());
    }
    ~Lifeline() { Stop(); }
    void Stop()
    {
        std::call_once(stopped, [this] {
            stop.set_value();
            thread.join();
        });
    }
    const Platform::ProcessWatch& Watch() const { return *watch; }
    int Handle() const { return watch->Handle(); }

private:
    std::promise<void> stop;
    std::once_flag stopped;
    std::thread thread;
    std::unique_ptr<Platform::ProcessWatch> watch;
};

// A reply frame of kind 0 with the given fields after it.
template <typename... Fields>
ByteVector ReplyFrame(const Fields&... fields)
{
    ByteVector bytes(1 << 20);
    LengthPrefixedBufferView frame(BufferView(bytes.data(), bytes.size()));
    frame.Write<uint32_t>(0);
    (WriteValue(frame, fields), ...);
    const uint64_t written = frame.Written();
    frame.Close();
    bytes.resize(written);
    return bytes;
}

// A reply frame of any kind whose rest is raw bytes.
inline ByteVector RawReplyFrame(uint32_t kind, const ByteVector& rest)
{
    ByteVector bytes(8);
    const uint32_t length = static_cast<uint32_t>(4 + rest.size());
    std::memcpy(bytes.data(), &length, 4);
    std::memcpy(bytes.data() + 4, &kind, 4);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

inline RequestType TypeOf(const ByteVector& frame)
{
    uint32_t type = 0;
    std::memcpy(&type, frame.data() + 4, 4);
    return static_cast<RequestType>(type);
}

// What the scripted servers of one test share: the requests they saw and how they answer.
struct Script
{
    std::mutex mutex;
    std::vector<ByteVector> requests;
    // Gets the request frame, returns the whole reply frame.
    std::function<ByteVector(const ByteVector&)> respond;
    // Answer to registrations; index 0 means: serve the channel.
    RegisterThreadReply registration{0, 0};
    std::atomic<int> serversStarted{0};
    std::atomic<int> registrations{0};
    // A request of this type makes the server die instead of answering.
    std::atomic<int> dieOn{-1};
    // The last thread channel served, to look at what the client left in it.
    std::shared_ptr<ShmChannel> lastChannel;

    std::vector<ByteVector> Requests()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
};

class ScriptedServer : public IShmServer
{
public:
    ScriptedServer(const std::wstring& managementChannelName, std::shared_ptr<Script> script)
        : script(std::move(script)),
          management(ShmChannel::Open(managementChannelName, ShmChannel::ManagementChannelSize))
    {
        ++this->script->serversStarted;
        managementThread = std::thread([this] { ServeManagement(); });
    }
    ~ScriptedServer() override
    {
        lifeline.Stop();
        managementThread.join();
        for (std::thread& thread : threads)
            thread.join();
    }
    std::vector<int> GetWaitHandles() override { return {lifeline.Handle()}; }
    // The server "dies": its threads end.
    void Kill() { lifeline.Stop(); }

private:
    bool WaitForRequest(ShmChannel& channel)
    {
        const int watched[] = {lifeline.Handle()};
        // A dead server answers nothing, even a request that came in while it was dying.
        return channel.RequestEvent().Wait(watched, std::nullopt).kind
                   == Platform::NamedSemaphore::WaitResult::Kind::Posted
               && !lifeline.Watch().HasEnded();
    }

    void ServeManagement()
    {
        while (WaitForRequest(*management))
        {
            BufferView frame = BufferView::ForReading(management->View(), management->Size()).ReadLengthPrefixed();
            frame.Read<uint32_t>();
            RegisterThreadRequest request;
            ReadFields(frame, request.Fields());
            ++script->registrations;
            RegisterThreadReply reply = script->registration;
            if (reply.index == 0)
            {
                auto channel = std::shared_ptr<ShmChannel>(
                    ShmChannel::Open(std::wstring(request.channelName.begin(), request.channelName.end()),
                                     ShmChannel::ThreadChannelSize));
                {
                    std::lock_guard<std::mutex> lock(script->mutex);
                    script->lastChannel = channel;
                }
                std::promise<uint32_t> serving;
                threads.emplace_back([this, channel, &serving] {
                    serving.set_value(Platform::CurrentThreadId());
                    ServeChannel(*channel);
                });
                reply.value = serving.get_future().get();
            }
            const ByteVector answer = ReplyFrame(reply.index, reply.value);
            std::memcpy(management->View(), answer.data(), answer.size());
            management->ResponseEvent().Post();
        }
    }

    void ServeChannel(ShmChannel& channel)
    {
        while (WaitForRequest(channel))
        {
            uint32_t length = 0;
            std::memcpy(&length, channel.View(), 4);
            ByteVector request(channel.View(), channel.View() + 4 + length);
            {
                std::lock_guard<std::mutex> lock(script->mutex);
                script->requests.push_back(request);
            }
            if (static_cast<int>(TypeOf(request)) == script->dieOn)
            {
                script->dieOn = -1;
                lifeline.Stop();
                return;
            }
            const ByteVector reply = script->respond ? script->respond(request) : ReplyFrame(uint16_t{0});
            std::memcpy(channel.View(), reply.data(), std::min<size_t>(reply.size(), channel.Size()));
            channel.ResponseEvent().Post();
        }
    }

    std::shared_ptr<Script> script;
    Lifeline lifeline;
    std::unique_ptr<ShmChannel> management;
    std::thread managementThread;
    std::vector<std::thread> threads;
};

class ScriptedServerFactory : public IShmServerFactory
{
public:
    explicit ScriptedServerFactory(std::shared_ptr<Script> script, std::vector<ScriptedServer*>* started = nullptr)
        : script(std::move(script)), started(started)
    {
    }
    bool IsAvailable(Architecture) override { return true; }
    std::unique_ptr<IShmServer> Create(Architecture, const std::wstring& name) override
    {
        auto server = std::make_unique<ScriptedServer>(name, script);
        if (started)
            started->push_back(server.get());
        return server;
    }

private:
    std::shared_ptr<Script> script;
    std::vector<ScriptedServer*>* started;
};

// Entries of /dev/shm (semaphores included) whose name holds the text.
inline size_t SharedNamesWith(const std::string& text)
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
        count += entry.path().filename().string().find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Leaves the names of a management channel whose creator was killed before anything took them, and returns
// their common part ("ThreadManagementChannel_" + the creator's id + "_"). They are checked while the
// creator lives: other processes' starts may remove them as soon as it is gone.
inline std::string LeaveNamesOfAKilledCreator()
{
    int ready[2];
    if (::pipe(ready) != 0)
    {
        ADD_FAILURE() << "pipe";
        return "(none)";
    }
    const pid_t creator = ::fork();
    if (creator == 0)
    {
        try
        {
            const auto name = L"ThreadManagementChannel_" + std::to_wstring(::getpid()) + L"_1";
            auto channel = ShmChannel::Create(name, ShmChannel::ManagementChannelSize);
            [[maybe_unused]] const ssize_t written = ::write(ready[1], "x", 1);
            ::pause();
        }
        catch (...)
        {
        }
        ::_exit(1);
    }
    ::close(ready[1]);
    char mark = 0;
    const bool made = creator > 0 && ::read(ready[0], &mark, 1) == 1;
    ::close(ready[0]);
    EXPECT_TRUE(made);
    const std::string stale = "ThreadManagementChannel_" + std::to_string(creator) + "_";
    EXPECT_EQ(SharedNamesWith(stale), 3u);
    if (creator > 0)
    {
        ::kill(creator, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(creator, &status, 0), creator);
    }
    return stale;
}
} // namespace Quorvelant::Testing
