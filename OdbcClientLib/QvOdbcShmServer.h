#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvelant
{
// A running helper server.
class IShmServer
{
public:
    virtual ~IShmServer() = default;
    // Handles that become readable when the server has ended.
    virtual std::vector<int> GetWaitHandles() = 0;
    // What became of the server, for the message of a lost connection: which server it was and how it ended.
    virtual std::string DescribeEnd() { return "the helper server ended"; }
    // Which server it is, for a message about it ("QvOdbcShmServer32 (process 1234)").
    virtual std::string Describe() { return "the helper server"; }
};

// A maker of helper servers.
class IShmServerFactory
{
public:
    virtual ~IShmServerFactory() = default;
    virtual bool IsAvailable(Architecture architecture) = 0;
    // Starts a server that serves the management channel of that name. Throws std::runtime_error.
    virtual std::unique_ptr<IShmServer> Create(Architecture architecture,
                                               const std::wstring& managementChannelName) = 0;
};
} // namespace Quorvelant
