/*
 * Runs one channel's serving loop on the server side. Each post of the request event makes the
 * handler answer in place in the shared view, and then the response event is posted.
 */
#include "OdbcShmServer/ShmChannelServer.h"

#include "OdbcBridgeCommonLib/ShmChannel.h"
#include "OdbcShmServer/ShmRequestHandler.h"
#include "platform/NamedSemaphore.h"
#include "platform/ProcessWatch.h"

namespace Quorvelant
{
ShmChannelServer::ShmChannelServer(std::unique_ptr<ShmChannel> channel,
                                   std::unique_ptr<Platform::ProcessWatch> clientThread, int clientHandle,
                                   ShmRequestHandler& handler)
    : channel(std::move(channel)), clientThread(std::move(clientThread)), clientHandle(clientHandle), handler(handler)
{
}

ShmChannelServer::~ShmChannelServer() = default;

void ShmChannelServer::Run()
{
    const int watched[] = {clientThread->Handle(), clientHandle};
    for (;;)
    {
        const auto waited = channel->RequestEvent().Wait(watched, std::nullopt);
        // Any other result, such as the watched client thread or client process ending, ends the
        // loop.
        if (waited.kind != Platform::NamedSemaphore::WaitResult::Kind::Posted)
            return;
        handler.Serve(channel->View(), channel->Size());
        channel->ResponseEvent().Post();
    }
}
} // namespace Quorvelant
