#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Quorvelant::Platform
{
// A named shared-memory mapping between two processes of one user. The creator makes it exclusively with
// owner-only access; the opener accepts it only when it belongs to the same user, grants nobody else access
// and has the expected size. Failures throw std::system_error with the system's error number.
class SharedMemory
{
public:
    // Name: letters, digits, '_' and '-' only (no path separators), at most 200 characters.
    static std::unique_ptr<SharedMemory> Create(const std::string& name, size_t size);
    static std::unique_ptr<SharedMemory> Open(const std::string& name, size_t size);

    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    // Unmaps; a creator that has not unlinked the name yet removes it (not a forked child's copy).
    ~SharedMemory();

    void* Data() const { return data; }
    size_t Size() const { return size; }

    // Removes the name; the mapping stays usable by everyone who has it open.
    void Unlink();

private:
    SharedMemory(std::string ipcName, void* mapping, size_t mappedSize, bool owner);

    std::string name;
    void* data;
    size_t size;
    bool linked;
    // The process that made the name; a forked child's copy leaves it to that process.
    int creator;
};
} // namespace Quorvelant::Platform
