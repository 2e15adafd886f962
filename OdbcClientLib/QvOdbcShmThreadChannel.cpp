/*
 * Pairs a thread's channel client with a watch on its serving thread, whose handle becomes the
 * client's only peer handle, so that thread's end cancels a waiting request.
 */
#include "OdbcClientLib/QvOdbcShmThreadChannel.h"

#include "OdbcClientLib/QvOdbcShmBufferClient.h"
#include "platform/ProcessWatch.h"

namespace Quorvelant
{
ShmThreadChannel::ShmThreadChannel(std::wstring name, std::unique_ptr<SharedMemoryBufferClient> client)
    : name(std::move(name)), client(std::move(client))
{
}

ShmThreadChannel::~ShmThreadChannel()
{
    serverThread.reset();
    client.reset();
}

void ShmThreadChannel::SetServerThread(std::unique_ptr<Platform::ProcessWatch> watch)
{
    serverThread = std::move(watch);
    client->SetPeerHandles({serverThread->Handle()});
}
} // namespace Quorvelant
