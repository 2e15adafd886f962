#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvelant::Platform
{
// The environment a child process starts with: this process's variables as they are when it is made, less
// those the child must not inherit, then the ones set for the child alone (a password, a helper's name), so
// that a secret reaches only that child and never this process's own environment.
class ChildEnvironment
{
public:
    ChildEnvironment();

    // Leaves out the variable of that name.
    void Remove(std::string_view name);
    // Leaves out every variable whose name starts with the prefix.
    void RemoveStartingWith(std::string_view prefix);
    // Adds a "NAME=value" entry at the end, in place of any variable of that name.
    void Add(std::string entry);

    // The "NAME=value" entries in their order, as ChildProcessOptions::environment takes them.
    const std::vector<std::string>& Entries() const { return entries; }

private:
    std::vector<std::string> entries;
};
} // namespace Quorvelant::Platform
