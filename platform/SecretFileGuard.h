#pragma once

#include "platform/UniqueFile.h"

#include <string>
#include <sys/types.h>
#include <system_error>

namespace Quorvelant::Platform
{
// A work file that holds a secret (a login, a password helper), created by the guard. From its creation a
// stop of the run removes the file (RunStop), and the guard removes it when it goes, whichever way its scope
// ends. Only the file that the guard created is ever removed: what stood at the name when the creation was
// refused (another user's file, a link, a folder) stays as it is.
class SecretFileGuard
{
public:
    explicit SecretFileGuard(std::string filePath);
    ~SecretFileGuard();
    SecretFileGuard(const SecretFileGuard&) = delete;
    SecretFileGuard& operator=(const SecretFileGuard&) = delete;

    // Creates the file as CreateWorkFile does (always new); null with the reason in error.
    UniqueFile Create(std::string& error);
    // Removes the file that Create made while the name still holds it; the system's reason when it could
    // not be removed.
    std::error_code Remove();

    const std::string& Path() const { return path; }

private:
    std::string path;
    bool created = false;
    dev_t device = 0;
    ino_t inode = 0;
};
} // namespace Quorvelant::Platform
