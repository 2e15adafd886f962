#pragma once

#include "OdbcClientLib/QvOdbcShmServer.h"

#include <string>

namespace Quorvelant
{
namespace Platform
{
class HelperProcess;
}

// The helper server executable of an architecture in a folder: "QvOdbcShmServer64" for 1, "QvOdbcShmServer32"
// for every other value.
std::string MakeShmServerPath(const std::string& folder, Architecture architecture);

// The helper server as a child process of its own, started from the folder of this program's executable (or
// the folder given). Its command line is "QvOdbcShmServer.exe" and the management channel's name. It ends
// with this process, and is killed and reaped when the object goes.
class Process : public IShmServer
{
public:
    // Throws std::runtime_error naming the executable's path and why it did not start ("... was not found").
    Process(Architecture architecture, const std::wstring& managementChannelName, const std::string& folder = {});
    ~Process() override;

    std::vector<int> GetWaitHandles() override;
    // "QvOdbcShmServer32 (process 1234) was killed by signal 9 (SIGKILL)", after a short wait for its end.
    std::string DescribeEnd() override;
    // "QvOdbcShmServer32 (process 1234)".
    std::string Describe() override;
    uint32_t ProcessId() const;

private:
    std::string program;
    std::unique_ptr<Platform::HelperProcess> process;
};

class ProcessFactory : public IShmServerFactory
{
public:
    // An empty folder means the folder of this program's executable.
    explicit ProcessFactory(std::string folder = {});

    // True when the server path names an existing entry that is not a folder.
    bool IsAvailable(Architecture architecture) override;
    std::unique_ptr<IShmServer> Create(Architecture architecture, const std::wstring& managementChannelName) override;

private:
    std::string folder;
};
} // namespace Quorvelant
