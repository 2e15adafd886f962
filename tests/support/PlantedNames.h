#pragma once

// What a test plants at a name that a run is to write, as another local user could: each thing that is not a
// file of the run, the reason a refusal names, and a watch that tells whether anything opened, changed,
// replaced or removed it.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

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
        {"link", [victim](const auto& path) { std::filesystem::create_symlink(victim, path); },
         "the name is a symbolic link, which is not followed"},
        {"dangling link",
         [victim](const auto& path) { std::filesystem::create_symlink(victim.string() + ".not-yet-there", path); },
         "the name is a symbolic link, which is not followed"},
        {"FIFO", [](const auto& path) { ::mkfifo(path.c_str(), 0666); },
         "the name is not a regular file (a FIFO, a socket or a device), which is left as it is"},
        {"folder", [](const auto& path) { std::filesystem::create_directory(path); },
         "the name is a folder, which is left as it is"},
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
            "the name is a file of another user, which is left as it is"};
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
