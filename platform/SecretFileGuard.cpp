#include "platform/SecretFileGuard.h"

#include "platform/RunStop.h"

#include <unistd.h>

namespace Quorvelant::Platform
{
SecretFileGuard::SecretFileGuard(std::string path) : path_(std::move(path))
{
    RunStop::AddPrivateFile(path_);
}

SecretFileGuard::~SecretFileGuard()
{
    // The owner has usually removed it already, reporting a failure; this covers every other way out.
    ::unlink(path_.c_str());
    RunStop::ForgetPrivateFile(path_);
}
} // namespace Quorvelant::Platform
