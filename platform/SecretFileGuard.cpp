#include "platform/SecretFileGuard.h"

#include "platform/RunStop.h"

#include <unistd.h>

namespace Quorvelant::Platform
{
SecretFileGuard::SecretFileGuard(std::string filePath) : path(std::move(filePath))
{
    RunStop::AddPrivateFile(path);
}

SecretFileGuard::~SecretFileGuard()
{
    // The owner has usually removed it already, reporting a failure; this covers every other way out.
    ::unlink(path.c_str());
    RunStop::ForgetPrivateFile(path);
}
} // namespace Quorvelant::Platform
