#pragma once

// What a test plants at a name that a run is to write, as another local user could: each thing that is not a
// file of the run, the reason a refusal names, and a watch that tells whether anything opened, changed,
// replaced or removed it.
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

// The reasons that a refusal gives for what stands at a name, here and on a host alike.
inline constexpr const char* LinkRefusal = "the name is a symbolic link, which is not followed";
inline constexpr const char* FolderRefusal = "the name is a folder, which is left as it is";
inline constexpr const char* NotRegularRefusal =
    "the name is not a regular file (a FIFO, a socket or a device), which is left as it is";
inline constexpr const char* AnotherUsersRefusal = "the name is a file of another user, which is left as it is";

struct PlantedThing
{
    const char* what;
    std::function<void(const std::filesystem::path& path)> plant;
    // The reason that the refusal gives: "the name is ...".
    std::string reason;
};

// The things that any user can plant; the links point to victim, which the caller creates and checks.
inline std::vector<PlantedThing> ThingsToPlant(const std::filesystem::path& victim)
{
    return {
        {"link", [victim](const auto& path) { std::filesystem::create_symlink(victim, path); }, LinkRefusal},
        {"dangling link",
         [victim](const auto& path) { std::filesystem::create_symlink(victim.string() + ".not-yet-there", path); },
         LinkRefusal},
        {"FIFO", [](const auto& path) { ::mkfifo(path.c_str(), 0666); }, NotRegularRefusal},
        {"folder", [](const auto& path) { std::filesystem::create_directory(path); }, FolderRefusal},
    };
}

// A regular file of the user nobody, mode 666, as in a shared folder: only root can plant it, so a test of it
// skips itself without root.
inline PlantedThing AnotherUsersFile()
{
    return {"file of nobody",
            [](const auto& path) {
                std::ofstream(path) << "nobody's own text";
                if (::chown(path.c_str(), 65534, 65534) != 0 || ::chmod(path.c_str(), 0666) != 0)
                    std::filesystem::remove(path);
            },
            AnotherUsersRefusal};
}

// ThingsToPlant, and another user's file when the test runs as root; without root the test says that it
// leaves that case out.
inline std::vector<PlantedThing> EveryThingToPlant(const std::filesystem::path& victim)
{
    std::vector<PlantedThing> things = ThingsToPlant(victim);
    if (::geteuid() == 0)
        things.push_back(AnotherUsersFile());
    else
        std::cout << "Another user's file is left out: it needs root, to give the planted file to the user nobody\n";
    return things;
}

// Watches what stands at a name (never through a link) from its construction on.
class PlantedWatch
{
public:
    explicit PlantedWatch(const std::filesystem::path& path) : path(path)
    {
        ::lstat(path.c_str(), &before);
        if (S_ISREG(before.st_mode))
            text = Contents();
        fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(fd, path.c_str(),
                            IN_OPEN | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW);
    }
    ~PlantedWatch() { ::close(fd); }
    PlantedWatch(const PlantedWatch&) = delete;
    PlantedWatch& operator=(const PlantedWatch&) = delete;

    // Empty when the name holds what it held, never opened nor changed; else what happened. Ask once: its own
    // reading of a regular file opens it.
    std::string Changes() const
    {
        alignas(inotify_event) char events[4096];
        const ssize_t count = ::read(fd, events, sizeof events);
        if (count > 0)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(events);
            return event->mask & IN_OPEN ? "it was opened" : "it was changed, moved or removed";
        }
        struct stat after = {};
        if (::lstat(path.c_str(), &after) != 0)
            return "it is gone";
        if (after.st_ino != before.st_ino || after.st_mode != before.st_mode || after.st_uid != before.st_uid)
            return "another thing stands at the name";
        if (S_ISREG(after.st_mode) && Contents() != text)
            return "its text changed";
        return "";
    }

private:
    std::string Contents() const
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

    std::filesystem::path path;
    struct stat before = {};
    std::string text;
    int fd = -1;
};

// What the login itself or another user of a host can leave at a name in a folder that all may write, and the
// check that it was left as it was: a link still points where it pointed and its target holds what it held, a
// file of another user still holds its command, which never ran.
class PlantedName
{
public:
    enum class Kind
    {
        LinkOfTheLogin,
        LinkOfAnotherUser,
        FileOfAnotherUser,
        FifoOfTheLogin,
    };

    // Another user's link or file needs root to be given away.
    static bool NeedsRoot(Kind kind) { return kind == Kind::LinkOfAnotherUser || kind == Kind::FileOfAnotherUser; }

    static const char* Describe(Kind kind)
    {
        switch (kind)
        {
        case Kind::LinkOfTheLogin: return "a link of the login to a file of the login";
        case Kind::LinkOfAnotherUser: return "a link of another user to a file of the login";
        case Kind::FileOfAnotherUser: return "a file of another user that all may write, holding a command";
        case Kind::FifoOfTheLogin: return "a FIFO of the login";
        default: return "?";
        }
    }

    // Why the host refuses to create a file at such a name.
    static const char* Refusal(Kind kind)
    {
        switch (kind)
        {
        case Kind::LinkOfTheLogin:
        case Kind::LinkOfAnotherUser: return LinkRefusal;
        case Kind::FileOfAnotherUser: return AnotherUsersRefusal;
        case Kind::FifoOfTheLogin: return NotRegularRefusal;
        default: return "?";
        }
    }

    // A file of another user holds a result as an audit file would ("1", then a message), and as a script it
    // touches the path's ".ran" mark. A link points to a file of the login in the folder given, outside the
    // shared one.
    static std::string Content(const std::filesystem::path& path)
    {
        return "1\nPlanted result\ntouch '" + path.string() + ".ran'\n";
    }

    PlantedName(Kind kind, std::filesystem::path path, const std::filesystem::path& victimFolder)
        : kind(kind), path(std::move(path)), victim(victimFolder / ("victim-" + this->path.filename().string()))
    {
        std::error_code ignored;
        std::filesystem::remove(this->path, ignored);
        std::ofstream(victim) << "keep me\n";
        const passwd* nobody = ::getpwnam("nobody");
        switch (kind)
        {
        case Kind::LinkOfTheLogin:
        case Kind::LinkOfAnotherUser:
            std::filesystem::create_symlink(victim, this->path);
            if (kind == Kind::LinkOfAnotherUser)
            {
                EXPECT_EQ(::lchown(this->path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            }
            break;
        case Kind::FileOfAnotherUser:
            std::ofstream(this->path) << Content(this->path);
            EXPECT_EQ(::chown(this->path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            std::filesystem::permissions(this->path, std::filesystem::perms::all);
            break;
        case Kind::FifoOfTheLogin: EXPECT_EQ(::mkfifo(this->path.c_str(), 0600), 0); break;
        }
        before = Status();
    }

    ~PlantedName()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(path.string() + ".ran", ignored);
        std::filesystem::remove(victim, ignored);
    }

    PlantedName(const PlantedName&) = delete;
    PlantedName& operator=(const PlantedName&) = delete;

    void ExpectUntouched() const
    {
        const struct stat after = Status();
        EXPECT_EQ(after.st_ino, before.st_ino) << path;
        EXPECT_EQ(after.st_mode, before.st_mode) << path;
        EXPECT_EQ(after.st_uid, before.st_uid) << path;
        EXPECT_EQ(after.st_size, before.st_size) << path;
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << path;
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << path;
        EXPECT_EQ(Read(victim), "keep me\n");
        if (kind == Kind::FileOfAnotherUser)
        {
            EXPECT_EQ(Read(path), Content(path));
        }
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".ran")) << "the planted command ran";
    }

private:
    struct stat Status() const
    {
        struct stat status = {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status;
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    Kind kind;
    std::filesystem::path path;
    std::filesystem::path victim;
    struct stat before = {};
};
