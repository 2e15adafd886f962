#include "platform/SecretFileGuard.h"

#include "platform/RunStop.h"
#include "platform/WorkFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Quorvelant::Platform
{
SecretFileGuard::SecretFileGuard(std::string filePath) : path(std::move(filePath)) {}

SecretFileGuard::~SecretFileGuard()
{
    // The owner has usually removed it already, reporting a failure; this covers every other way out.
    Remove();
}

UniqueFile SecretFileGuard::Create(std::string& error)
{
    // Known to a stop from its creation on, never before: a stop must not remove what stood at the name.
    const auto holdOff = RunStop::HoldOff();
    Remove();
    UniqueFile file = CreateWorkFile(path, error);
    if (file == nullptr)
        return nullptr;
    struct stat status = {};
    if (::fstat(::fileno(file.get()), &status) != 0)
    {
        error = std::generic_category().message(errno);
        ::unlink(path.c_str());
        return nullptr;
    }
    created = true;
    device = status.st_dev;
    inode = status.st_ino;
    RunStop::AddPrivateFile(path);
    return file;
}

std::error_code SecretFileGuard::Remove()
{
    if (!created)
        return {};
    // Together with its forgetting: a stop in between would leave the file, or remove another of the name.
    const auto holdOff = RunStop::HoldOff();
    created = false;
    RunStop::ForgetPrivateFile(path);
    struct stat named = {};
    if (::lstat(path.c_str(), &named) != 0 || named.st_dev != device || named.st_ino != inode)
        return {};
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return std::error_code(errno, std::generic_category());
    return {};
}
} // namespace Quorvelant::Platform
