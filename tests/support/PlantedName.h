#pragma once

// What the login itself or another user of a host can leave at a name in a folder that all may write, and the
// check that it was left as it was: a link still points where it pointed and its target holds what it held, a
// file of another user still holds its command, which never ran.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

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
        case Kind::LinkOfAnotherUser: return "the name is a symbolic link, which is not followed";
        case Kind::FileOfAnotherUser: return "the name is a file of another user, which is left as it is";
        case Kind::FifoOfTheLogin:
            return "the name is not a regular file (a FIFO, a socket or a device), which is left as it is";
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
