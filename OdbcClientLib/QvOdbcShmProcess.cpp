/*
 * Starts the helper server as a child process from the executable's folder or a given folder, and
 * describes it for error messages; the factory checks that the executable exists and makes these
 * processes. The full path is used only to start the program and in start errors, while Describe
 * and DescribeEnd name it by the bare program name and its process id. Its arguments are the fixed
 * first argument and the management channel's name in UTF-8.
 */
#include "OdbcClientLib/QvOdbcShmProcess.h"

#include "platform/HelperProcess.h"
#include "platform/TextConversion.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Quorvelant
{
namespace
{
std::string ExecutableFolder()
{
    std::string path;
    try
    {
        path = Platform::HelperProcess::ExecutablePath();
    }
    catch (const std::system_error& error)
    {
        throw std::runtime_error("GetModuleFileNameW failed: "
                                 + std::to_string(static_cast<unsigned>(error.code().value())));
    }
    // The folder is everything before the last slash; a path without one yields an empty folder,
    // which MakeShmServerPath turns into the bare program name.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ServerFolder(const std::string& folder)
{
    return folder.empty() ? ExecutableFolder() : folder;
}
} // namespace

std::string MakeShmServerPath(const std::string& folder, Architecture architecture)
{
    const char* name = architecture == Architecture64 ? "QvOdbcShmServer64" : "QvOdbcShmServer32";
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

Process::Process(Architecture architecture, const std::wstring& managementChannelName, const std::string& folder)
    : program(MakeShmServerPath({}, architecture))
{
    // The full path is used to start the program, while program, the bare name, goes into
    // Describe: folder "/opt/x" and Architecture64 give "/opt/x/QvOdbcShmServer64".
    const std::string path = MakeShmServerPath(ServerFolder(folder), architecture);
    try
    {
        process = std::make_unique<Platform::HelperProcess>(
            path, std::vector<std::string>{"QvOdbcShmServer.exe", Platform::WideToUtf8(managementChannelName)});
    }
    catch (const std::system_error& error)
    {
        // Said for the person who reads the run's connection error.
        if (error.code().value() == ENOENT)
            throw std::runtime_error(path + " was not found");
        throw std::runtime_error(path + " could not be started: " + error.code().message());
    }
}

Process::~Process() = default;

std::vector<int> Process::GetWaitHandles()
{
    return {process->Handle()};
}

std::string Process::DescribeEnd()
{
    // A serving thread that ended is mostly the first sign of the whole process going.
    const auto end = process->DescribeEnd(std::chrono::seconds(1));
    // Waits up to one second for the process to end and say how; without such a report the text
    // says that it stopped serving its channel.
    return Describe() + " " + end.value_or("stopped serving its channel");
}

std::string Process::Describe()
{
    return program + " (process " + std::to_string(process->ProcessId()) + ")";
}

uint32_t Process::ProcessId() const
{
    return process->ProcessId();
}

ProcessFactory::ProcessFactory(std::string folder) : folder(std::move(folder)) {}

bool ProcessFactory::IsAvailable(Architecture architecture)
{
    // The status is asked through an error_code, so a missing folder or a denied lookup gives
    // false rather than an exception.
    std::error_code error;
    const auto status = std::filesystem::status(MakeShmServerPath(ServerFolder(folder), architecture), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::unique_ptr<IShmServer> ProcessFactory::Create(Architecture architecture, const std::wstring& managementChannelName)
{
    return std::make_unique<Process>(architecture, managementChannelName, folder);
}
} // namespace Quorvelant
