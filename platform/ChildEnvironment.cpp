/*
 * Copies this process's environment once, at construction, into NAME=value strings and edits only
 * that copy; Add first removes any entry of the same name, so an added name appears once, at the
 * end.
 */
#include "platform/ChildEnvironment.h"

#include <utility>

extern char** environ;

namespace Quorvelant::Platform
{
namespace
{
std::string_view NameOf(std::string_view entry)
{
    // An entry without '=' counts as a name in full.
    return entry.substr(0, entry.find('='));
}
} // namespace

ChildEnvironment::ChildEnvironment()
{
    for (char** entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
}

void ChildEnvironment::Remove(std::string_view name)
{
    std::erase_if(entries, [name](const std::string& entry) { return NameOf(entry) == name; });
}

void ChildEnvironment::RemoveStartingWith(std::string_view prefix)
{
    std::erase_if(entries, [prefix](const std::string& entry) { return NameOf(entry).starts_with(prefix); });
}

void ChildEnvironment::Add(std::string entry)
{
    Remove(NameOf(entry));
    entries.push_back(std::move(entry));
}
} // namespace Quorvelant::Platform
