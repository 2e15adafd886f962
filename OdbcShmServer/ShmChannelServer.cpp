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
    : channel_(std::move(channel)), clientThread_(std::move(clientThread)), clientHandle_(clientHandle),
      handler_(handler)
{
}

ShmChannelServer::~ShmChannelServer() = default;

void ShmChannelServer::Run()
{
    const int watched[] = {clientThread_->Handle(), clientHandle_};
    for (;;)
    {
        const auto waited = channel_->RequestEvent().Wait(watched, std::nullopt);
        if (waited.kind != Platform::NamedSemaphore::WaitResult::Kind::Posted)
            return;
        handler_.Serve(channel_->View(), channel_->Size());
        channel_->ResponseEvent().Post();
    }
}
} // namespace Quorvelant
