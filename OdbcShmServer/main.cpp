// The helper server of the ODBC bridge: serves the shared-memory channels of the client that started it,
// every request through the driver manager in this process.

#include "OdbcClientLib/QvOdbcDirectBackEnd.h"
#include "OdbcShmServer/ShmServer.h"
#include "platform/ProcessLocale.h"
#include "platform/ProcessWatch.h"
#include "platform/TextConversion.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace Quorvelant;

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "QvOdbcShmServer: started without the management channel's name\n");
        return 2;
    }
    const std::wstring channelName = Platform::Utf8ToWide(argv[1]);
    // Only the client that named itself in the channel may be served, and only while it lives.
    const uint32_t client = ShmServer::ClientProcessOf(channelName);
    if (client == 0 || client != Platform::ParentProcessId())
    {
        std::fprintf(stderr, "QvOdbcShmServer: \"%s\" is not a management channel of the starting process\n", argv[1]);
        return 2;
    }
    Platform::InitialiseProcessLocale();
    int exitCode = 0;
    try
    {
        const auto clientWatch = Platform::ProcessWatch::ForProcess(client);
        QvOdbcDirectBackEnd backEnd;
        ShmServer server(backEnd, channelName);
        server.Run(*clientWatch);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "QvOdbcShmServer: %s\n", error.what());
        exitCode = 1;
    }
    std::fflush(stderr);
    // Serving threads may still be inside the driver: leave without running destructors under them.
    std::_Exit(exitCode);
}
