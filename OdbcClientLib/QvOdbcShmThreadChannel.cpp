#include "OdbcClientLib/QvOdbcShmThreadChannel.h"

#include "OdbcClientLib/QvOdbcShmBufferClient.h"
#include "platform/ProcessWatch.h"

namespace Quorvelant
{
ShmThreadChannel::ShmThreadChannel(std::wstring name, std::unique_ptr<SharedMemoryBufferClient> client)
    : name_(std::move(name)), client_(std::move(client))
{
}

ShmThreadChannel::~ShmThreadChannel()
{
    serverThread_.reset();
    client_.reset();
}

void ShmThreadChannel::SetServerThread(std::unique_ptr<Platform::ProcessWatch> serverThread)
{
    serverThread_ = std::move(serverThread);
    client_->SetPeerHandles({serverThread_->Handle()});
}
} // namespace Quorvelant
