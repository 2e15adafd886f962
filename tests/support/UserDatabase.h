#pragma once

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Groups and users of the user database made for a test (as root), removed at its end.
class TemporaryGroups
{
public:
    TemporaryGroups() = default;
    TemporaryGroups(const TemporaryGroups&) = delete;
    TemporaryGroups& operator=(const TemporaryGroups&) = delete;
    ~TemporaryGroups()
    {
        // The users first: a group that is a user's primary group cannot go.
        for (const std::string& name : users)
        {
            if (std::system(("userdel " + name).c_str()) != 0)
                ADD_FAILURE() << "userdel " << name << " failed";
        }
        for (const std::string& name : names)
        {
            if (std::system(("groupdel " + name).c_str()) != 0)
                ADD_FAILURE() << "groupdel " << name << " failed";
        }
    }

    // A new group that lists the given users ("a,b"; empty: none); its id.
    gid_t Make(const std::string& members)
    {
        const std::string name = "yvd" + std::to_string(::getpid()) + "_" + std::to_string(names.size());
        const std::string command = "groupadd " + (members.empty() ? "" : "-U " + members + " ") + name;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        names.push_back(name);
        const group* made = ::getgrnam(name.c_str());
        EXPECT_NE(made, nullptr) << name;
        return made == nullptr ? static_cast<gid_t>(-1) : made->gr_gid;
    }

    // A new user whose primary group is the given one (listed in no group, without a home folder); its name.
    std::string MakeUser(gid_t group)
    {
        const std::string name = "yvd" + std::to_string(::getpid()) + "_u" + std::to_string(users.size());
        const std::string command = "useradd -M -N -g " + std::to_string(group) + " " + name;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        users.push_back(name);
        return name;
    }

private:
    std::vector<std::string> names;
    std::vector<std::string> users;
};

// Gives a folder an access list that lets the user nobody write it, as "setfacl -m u:nobody:rwx" would;
// whether the file system took it.
inline bool LetNobodyWrite(const std::filesystem::path& folder)
{
    // The kernel's form: a version, then tag, permissions and id of each entry.
    struct Entry
    {
        std::uint16_t tag;
        std::uint16_t perm;
        std::uint32_t id;
    };
    const std::uint32_t version = 2;
    const Entry entries[] = {{0x01, 7, ~0u}, {0x02, 7, 65534}, {0x04, 7, ~0u}, {0x10, 7, ~0u}, {0x20, 5, ~0u}};
    std::string value(reinterpret_cast<const char*>(&version), sizeof version);
    value.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return ::setxattr(folder.c_str(), "system.posix_acl_access", value.data(), value.size(), 0) == 0;
}

// The name of a group of the user database; empty when it has none.
inline std::string GroupName(gid_t id)
{
    const group* entry = ::getgrgid(id);
    return entry == nullptr ? std::string() : entry->gr_name;
}

// The first user of a group other than the one running the tests, as the folder rule names it: a listed member,
// else a user whose primary group it is, in the order of the user database.
inline std::string FirstOtherUserOfGroup(gid_t id)
{
    const passwd* self = ::getpwuid(::geteuid());
    const std::string login = self == nullptr ? std::string() : self->pw_name;
    if (const group* entry = ::getgrgid(id))
    {
        for (char** member = entry->gr_mem; *member != nullptr; ++member)
        {
            if (login != *member)
                return *member;
        }
    }
    std::string found;
    ::setpwent();
    while (const passwd* user = ::getpwent())
    {
        if (user->pw_gid == id && user->pw_uid != ::geteuid())
        {
            found = user->pw_name;
            break;
        }
    }
    ::endpwent();
    return found;
}
