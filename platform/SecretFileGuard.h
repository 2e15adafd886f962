#pragma once

#include <string>

namespace Quorvelant::Platform
{
// The name of a work file that holds a secret (a login, a password helper). From construction a stop of the
// run removes the file (RunStop); the guard removes it when it goes, whichever way its scope ends. Construct
// it before the file is created, so that no stop can come between the creation and the guard.
class SecretFileGuard
{
public:
    explicit SecretFileGuard(std::string filePath);
    ~SecretFileGuard();
    SecretFileGuard(const SecretFileGuard&) = delete;
    SecretFileGuard& operator=(const SecretFileGuard&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};
} // namespace Quorvelant::Platform
