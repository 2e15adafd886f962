// The host's file creation, run by the real sh (dash) and bash against what a user of the host can leave at a
// name in a folder that all may write.
#include "scripts/HostNewFile.h"
#include "tests/support/UserDatabase.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One single-quoted word of the shell.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char ch : text)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

struct stat Status(const fs::path& path)
{
    struct stat status = {};
    ::lstat(path.c_str(), &status);
    return status;
}

class HostNewFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("host_new_file_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "shared");
        // A folder that every user may write, as a shared temporary folder is.
        fs::permissions(folder, fs::perms::all);
        fs::permissions(folder / "shared", fs::perms::all | fs::perms::sticky_bit);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs "yvd_new_file NAME" in the shared folder under the shell's umask of a session (077); the exit
    // code and what the function printed.
    std::pair<int, std::string> Create(const char* shell, const std::string& name)
    {
        std::ofstream(folder / "create.sh")
            << Quorvelant::HostNewFileFunction << "\numask 077\ncd " << Quoted((folder / "shared").string())
            << " || exit 9\nyvd_new_file \"$1\"\n";
        // Bounded: a FIFO opened for writing would wait for a reader.
        const std::string command = "timeout 60 " + std::string(shell) + " " + Quoted((folder / "create.sh").string())
                                    + " " + Quoted(name) + " >" + Quoted((folder / "out.txt").string()) + " 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(folder / "out.txt")};
    }

    fs::path folder;
};
} // namespace

TEST_F(HostNewFileTest, AFileIsCreatedNewAndWhatElseStandsAtItsNameIsLeftAsItIs)
{
    const fs::path shared = folder / "shared";
    struct Case
    {
        const char* what;
        std::function<void(const fs::path&)> plant;
        // Empty: created; else the reason printed.
        const char* refusal;
    };
    const Case cases[] = {
        {"nothing", [](const fs::path&) {}, ""},
        {"a file of this user left by an earlier run",
         [](const fs::path& name) {
             std::ofstream(name) << "old";
             fs::permissions(name, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
         },
         ""},
        {"a link to a file of this user",
         [&](const fs::path& name) {
             std::ofstream(folder / "mine.txt") << "mine";
             fs::create_symlink(folder / "mine.txt", name);
         },
         "the name is a symbolic link, which is not followed"},
        {"a link to nothing", [&](const fs::path& name) { fs::create_symlink(folder / "nowhere.txt", name); },
         "the name is a symbolic link, which is not followed"},
        {"a folder", [](const fs::path& name) { fs::create_directory(name); },
         "the name is a folder, which is left as it is"},
        {"a FIFO", [](const fs::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0); },
         "the name is not a regular file (a FIFO, a socket or a device), which is left as it is"},
    };
    for (const char* shell : {"/bin/sh", "bash"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.what);
            // A name that a shell would split or expand is one word all the same.
            const fs::path name = shared / "zmx_load x'$1_5.sh";
            fs::remove_all(shared);
            fs::create_directories(shared);
            fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
            fs::remove(folder / "mine.txt");
            c.plant(name);
            const struct stat before = Status(name);
            const auto [code, output] = Create(shell, name.filename().string());
            if (*c.refusal == '\0')
            {
                EXPECT_EQ(code, 0) << output;
                EXPECT_EQ(output, "");
                const struct stat after = Status(name);
                EXPECT_TRUE(S_ISREG(after.st_mode));
                EXPECT_EQ(after.st_mode & 07777, 0600u);
                EXPECT_EQ(after.st_size, 0);
                EXPECT_EQ(after.st_uid, ::geteuid());
                continue;
            }
            EXPECT_EQ(code, 1);
            EXPECT_EQ(output, "The file " + name.filename().string()
                                  + " on the host cannot be created new: " + c.refusal + ".\n");
            const struct stat after = Status(name);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            if (fs::exists(folder / "mine.txt"))
            {
                EXPECT_EQ(ReadText(folder / "mine.txt"), "mine");
            }
            EXPECT_FALSE(fs::exists(folder / "nowhere.txt"));
        }
    }
}

TEST_F(HostNewFileTest, AnotherUsersFileIsNeitherWrittenNorRemoved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path name = folder / "shared" / "zmx_load_5.aud";
    for (const char* shell : {"/bin/sh", "bash"})
    {
        SCOPED_TRACE(shell);
        fs::remove(name);
        std::ofstream(name) << "theirs";
        ASSERT_EQ(::chown(name.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        fs::permissions(name,
                        fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
        const struct stat before = Status(name);
        const auto [code, output] = Create(shell, name.filename().string());
        EXPECT_EQ(code, 1);
        EXPECT_EQ(output, "The file zmx_load_5.aud on the host cannot be created new: the name is a file of another "
                          "user, which is left as it is.\n");
        const struct stat after = Status(name);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, nobody->pw_uid);
        EXPECT_EQ(ReadText(name), "theirs");
    }
}

TEST_F(HostNewFileTest, AFileThatCannotBeCreatedIsNamed)
{
    for (const char* shell : {"/bin/sh", "bash"})
    {
        SCOPED_TRACE(shell);
        const auto [code, output] = Create(shell, "missing/zmx_load_5.err");
        EXPECT_EQ(code, 1);
        EXPECT_EQ(output, "The file missing/zmx_load_5.err on the host cannot be created new: it could not be created "
                          "(its folder is missing or cannot be written, or the name was taken meanwhile).\n");
    }
}

namespace
{
// A folder of this login with the given mode (umask aside).
void MakeFolder(const fs::path& path, fs::perms mode)
{
    fs::create_directories(path);
    fs::permissions(path, mode);
}

// A symbolic link of this login; its path.
fs::path MakeLink(const fs::path& target, const fs::path& link)
{
    fs::create_symlink(target, link);
    return link;
}

constexpr fs::perms Private = fs::perms::owner_all;
constexpr fs::perms Plain = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                            | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms GroupWritable = fs::perms::owner_all | fs::perms::group_all;
constexpr fs::perms EveryoneWrites = fs::perms::all;

const std::string OpenToOthers = "can be written by its group or by others and has no sticky bit";

// How a refusal names a folder above a link on the way.
std::string Holding(const fs::path& folder, const fs::path& link)
{
    return folder.string() + ", which holds the symbolic link " + link.string() + ",";
}

class HostSafeFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Below /tmp (the sticky bit, root's) in a private folder of this login.
        char pattern[] = "/tmp/host_safe_folder_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
    }
    void TearDown() override { fs::remove_all(base); }

    // Runs "yvd_safe_folder FOLDER" in base, with the commands of the given folder alone if any, after the given
    // lines of the login's own (its environment, its functions); the exit code and what the function printed.
    std::pair<int, std::string> Check(const char* shell, const fs::path& named, const fs::path& commands = {},
                                      const std::string& login = {})
    {
        std::ofstream(base / "check.sh") << Quorvelant::HostSafeFolderFunction << "\ncd " << Quoted(base.string())
                                         << " || exit 9\n"
                                         << (commands.empty() ? "" : "PATH=" + Quoted(commands.string()) + "\n")
                                         << login << "\nyvd_safe_folder \"$1\"\n";
        const std::string command = std::string(shell) + " " + Quoted((base / "check.sh").string()) + " "
                                    + Quoted(named.string()) + " >" + Quoted((base / "out.txt").string()) + " 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(base / "out.txt")};
    }

    // Checks the named folder under both shells: taken when refusal is empty, else refused naming what follows
    // "files: ".
    void ExpectJudged(const fs::path& named, const std::string& refusal, const fs::path& commands = {},
                      const std::string& login = {})
    {
        for (const char* shell : {"/bin/sh", "bash"})
        {
            SCOPED_TRACE(shell);
            const auto [code, output] = Check(shell, named, commands, login);
            if (refusal.empty())
            {
                EXPECT_EQ(code, 0) << output;
                EXPECT_EQ(output, "");
                continue;
            }
            EXPECT_EQ(code, 1);
            EXPECT_EQ(output, "The folder " + named.string()
                                  + " on the host is not safe for the run's files: " + refusal + ".\n");
        }
    }

    // Empties base for the next case.
    void Clear()
    {
        for (const auto& entry : fs::directory_iterator(base))
            fs::remove_all(entry.path());
    }

    fs::path base;
};
} // namespace

// A folder in which only the login and root can remove or rename an entry takes the run's files; any other is
// refused naming the folder on its resolved path that is wrong and why, whether it is the named folder itself, one
// above it or the target of a link. A link on the way as named is judged too: the folder that holds it, and the
// folders above, must be such a folder as well, or another user could point the link elsewhere once the folder is
// judged.
TEST_F(HostSafeFolderTest, OnlyAFolderThatNoOtherUserCanChangeTakesTheRunsFiles)
{
    const fs::path& b = base;
    struct Case
    {
        const char* what;
        // Makes the folders below base; the folder that the run names, relative to base or absolute.
        std::function<fs::path(const fs::path&)> make;
        // Empty: taken; else what the refusal names after "files: ".
        std::string refusal;
    };
    const Case cases[] = {
        {"a folder of the login, 0755",
         [](const fs::path& b) {
             MakeFolder(b / "w", Plain);
             return b / "w";
         },
         ""},
        {"a folder of the login, 0700, named with a trailing slash",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             return fs::path((b / "w").string() + "/");
         },
         ""},
        {"a shared folder with the sticky bit, 1777",
         [](const fs::path& b) {
             MakeFolder(b / "w", EveryoneWrites | fs::perms::sticky_bit);
             return b / "w";
         },
         ""},
        {"a folder that its group may write, with the sticky bit, 1770",
         [](const fs::path& b) {
             MakeFolder(b / "w", GroupWritable | fs::perms::sticky_bit);
             return b / "w";
         },
         ""},
        {"a folder that everyone may write, 0777",
         [](const fs::path& b) {
             MakeFolder(b / "w", EveryoneWrites);
             return b / "w";
         },
         (b / "w").string() + " " + OpenToOthers},
        {"a folder that everyone may write, set-group-id, 2777",
         [](const fs::path& b) {
             MakeFolder(b / "w", EveryoneWrites | fs::perms::set_gid);
             return b / "w";
         },
         (b / "w").string() + " " + OpenToOthers},
        {"a folder of 0755 under one of 0777",
         [](const fs::path& b) {
             MakeFolder(b / "open" / "w", Plain);
             fs::permissions(b / "open", EveryoneWrites);
             return b / "open" / "w";
         },
         (b / "open").string() + " " + OpenToOthers},
        {"a link to a folder of 0777, judged at its target",
         [](const fs::path& b) {
             MakeFolder(b / "open", EveryoneWrites);
             return MakeLink(b / "open", b / "link");
         },
         (b / "open").string() + " " + OpenToOthers},
        {"a name that a shell would split or expand, 0777",
         [](const fs::path& b) {
             MakeFolder(b / "it's a \"w\" $HOME *", EveryoneWrites);
             return b / "it's a \"w\" $HOME *";
         },
         (b / "it's a \"w\" $HOME *").string() + " " + OpenToOthers},
        {"a missing folder", [](const fs::path& b) { return b / "missing"; },
         (b / "missing").string() + " does not exist"},
        {"a link in a folder that everyone may write, 0777",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "open", EveryoneWrites);
             return MakeLink(b / "w", b / "open" / "wd");
         },
         Holding(b / "open", b / "open" / "wd") + " " + OpenToOthers},
        {"a link in a shared folder of the login with the sticky bit, 1777",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "shared", EveryoneWrites | fs::perms::sticky_bit);
             return MakeLink(b / "w", b / "shared" / "wd");
         },
         ""},
        {"a link whose target goes through a link in a folder that everyone may write",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "open", EveryoneWrites);
             MakeLink(b / "w", b / "open" / "l2");
             return MakeLink(b / "open" / "l2", b / "link");
         },
         Holding(b / "open", b / "open" / "l2") + " " + OpenToOthers},
        {"a relative path to a relative link in a folder that everyone may write",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "open", EveryoneWrites);
             MakeLink("../w", b / "open" / "wd");
             return fs::path("open/wd");
         },
         Holding(b / "open", b / "open" / "wd") + " " + OpenToOthers},
        {"relative links through \"..\" and \".\" to a folder of the login",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "x" / "y", Plain);
             MakeLink("../.././w/", b / "x" / "y" / "up");
             return fs::path("./x/y/up/");
         },
         ""},
        {"a path into a folder that everyone may write and out again with \"..\"",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "open" / "x", Plain);
             fs::permissions(b / "open", EveryoneWrites);
             return b / "open" / "x" / ".." / ".." / "w";
         },
         (b / "open").string() + " " + OpenToOthers},
        {"links with blanks, quotes, \"$\" and \" -> \" in their names and targets",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             MakeFolder(b / "it's a \"w\" $HOME *", Plain);
             MakeFolder(b / "open $1", EveryoneWrites);
             MakeLink(b / "w", b / "open $1" / "'l2' -> *");
             return MakeLink("../open $1/'l2' -> *", b / "it's a \"w\" $HOME *" / "l 'x' $1 *");
         },
         Holding(b / "open $1", b / "open $1" / "'l2' -> *") + " " + OpenToOthers},
        {"a link of root on the way, as /var/run", [](const fs::path&) { return fs::path("/var/run"); }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Clear();
        ExpectJudged(c.make(base), c.refusal);
    }
}

TEST_F(HostSafeFolderTest, AFolderOrALinkOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder or a link to another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    {
        SCOPED_TRACE("a folder of another user above the folder");
        MakeFolder(base / "theirs" / "w", Plain);
        fs::permissions(base / "theirs", Plain);
        ASSERT_EQ(::chown((base / "theirs").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ExpectJudged(base / "theirs" / "w", (base / "theirs").string() + " belongs to another user");
    }
    {
        SCOPED_TRACE("a link of another user on the way");
        Clear();
        MakeFolder(base / "w", Private);
        MakeLink(base / "w", base / "theirs");
        ASSERT_EQ(::lchown((base / "theirs").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ExpectJudged(base / "theirs", "the symbolic link " + (base / "theirs").string() + " belongs to another user");
    }
    {
        SCOPED_TRACE("a link of another user to nothing, in a shared folder with the sticky bit");
        Clear();
        MakeFolder(base / "shared", EveryoneWrites | fs::perms::sticky_bit);
        const fs::path theirs = MakeLink(base / "gone", base / "shared" / "theirs");
        ASSERT_EQ(::lchown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ExpectJudged(theirs, "the symbolic link " + theirs.string() + " belongs to another user");
    }
}

// A path that cannot be walked to its end is refused, not left to the creation of the file: in a shared folder
// another user could make the missing part first, a folder or a link of theirs.
TEST_F(HostSafeFolderTest, APathThatCannotBeWalkedToItsEndIsRefused)
{
    const fs::path& b = base;
    struct Case
    {
        const char* what;
        // Makes what the case needs below base; the folder that the run names.
        std::function<fs::path(const fs::path&)> make;
        // Lines of the login's shell run before the function.
        std::string login;
        std::string refusal;
    };
    const Case cases[] = {
        {"a missing folder in a shared folder with the sticky bit",
         [](const fs::path& b) {
             MakeFolder(b / "shared", EveryoneWrites | fs::perms::sticky_bit);
             return b / "shared" / "w" / "x";
         },
         "", (b / "shared" / "w").string() + " does not exist"},
        {"a link of the login to nothing", [](const fs::path& b) { return MakeLink(b / "gone", b / "link"); }, "",
         (b / "gone").string() + " does not exist"},
        {"two links that point to each other",
         [](const fs::path& b) {
             MakeLink("l2", b / "l1");
             return MakeLink("l1", b / "l2");
         },
         "", "more than 40 symbolic links are met on the way"},
        {"a file",
         [](const fs::path& b) {
             std::ofstream(b / "file") << "x";
             return b / "file";
         },
         "", (b / "file").string() + " cannot be entered"},
        {"a relative path from a current folder that was removed", [](const fs::path&) { return fs::path("w"); },
         "mkdir gone && cd gone && rmdir " + Quoted((b / "gone").string()), "the current folder cannot be read"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Clear();
        ExpectJudged(c.make(base), c.refusal, {}, c.login);
    }
}

namespace
{
// Where the shell finds a command.
fs::path Which(const std::string& command)
{
    std::istringstream folders(std::getenv("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');)
        if (::access((fs::path(folder) / command).c_str(), X_OK) == 0)
            return fs::path(folder) / command;
    return {};
}

// A folder of commands for "PATH=": links to those that the function runs, without getent.
void MakeCommands(const fs::path& folder)
{
    MakeFolder(folder, Plain);
    for (const char* command : {"ls", "id", "awk", "cat"})
        MakeLink(Which(command), folder / command);
}

} // namespace

// The listing that the walk reads says the same whatever the login's profile sets: QUOTING_STYLE would make GNU
// ls quote each name or those with a blank, and a function of the login's could stand in for ls. Another user's
// link in a shared folder behind a link of the login is refused all the same, and the login's own chain of links
// is taken. An ls that quotes whatever it is told gives a line that a link's target cannot be cut from, one that
// lists nothing no folder's line: refused.
TEST_F(HostSafeFolderTest, TheListingIsReadAlikeWhateverTheLoginsProfileSets)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path& b = base;
    MakeFolder(b / "own", Private);
    MakeFolder(b / "shared", EveryoneWrites | fs::perms::sticky_bit);
    const fs::path theirs = MakeLink(b / "own", b / "shared" / "theirs");
    ASSERT_EQ(::lchown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    MakeLink(b / "own", b / "shared" / "mine");
    MakeFolder(b / "r", Private);
    for (const char* name : {"w2", "w 2"})
        MakeLink("../shared/theirs", b / "r" / name);
    for (const char* name : {"own", "own 2"})
        MakeLink("../shared/mine", b / "r" / name);
    MakeFolder(b / "open", EveryoneWrites);
    MakeCommands(b / "quoting");
    fs::remove(b / "quoting" / "ls");
    std::ofstream(b / "quoting" / "ls") << "#!/bin/sh\nexec " << Which("ls").string()
                                        << " --quoting-style=shell-always \"$@\"\n";
    fs::permissions(b / "quoting" / "ls", Plain);
    MakeCommands(b / "silent");
    fs::remove(b / "silent" / "ls");
    std::ofstream(b / "silent" / "ls") << "#!/bin/sh\nexit 2\n";
    fs::permissions(b / "silent" / "ls", Plain);
    const std::string shellAlways = "QUOTING_STYLE=shell-always; export QUOTING_STYLE";
    const std::string shell = "QUOTING_STYLE=shell; export QUOTING_STYLE";
    const std::string theirsRefused = "the symbolic link " + theirs.string() + " belongs to another user";
    struct Case
    {
        const char* what;
        fs::path named;
        std::string login;
        fs::path commands;
        std::string refusal;
    };
    const Case cases[] = {
        {"QUOTING_STYLE=shell-always, another user's link behind the login's",
         b / "r" / "w2",
         shellAlways,
         {},
         theirsRefused},
        {"QUOTING_STYLE=shell-always, the login's own links", b / "r" / "own", shellAlways, {}, ""},
        {"QUOTING_STYLE=shell, another user's link behind the login's with a blank",
         b / "r" / "w 2",
         shell,
         {},
         theirsRefused},
        {"QUOTING_STYLE=shell, the login's own links, one with a blank", b / "r" / "own 2", shell, {}, ""},
        {"a function ls of the login's that shows each folder private",
         b / "open",
         "ls() { printf 'drwx------ 2 0 0 4096 Jan  1 00:00 %s\\n' \"$3\"; }",
         {},
         (b / "open").string() + " " + OpenToOthers},
        {"an ls that quotes each name whatever it is told", b / "r" / "own", "", b / "quoting",
         "the symbolic link " + (b / "r" / "own").string() + " cannot be read"},
        {"an ls that lists nothing", b / "own", "", b / "silent", (b / "own").string() + " cannot be read"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectJudged(c.named, c.refusal, c.commands, c.login);
    }
}

// A folder that its group may write, others not, without the sticky bit, is taken only when the login is the one
// user of that group, by the user database's primary group or as a listed member: with users' private groups
// and a umask of 002 the login's own folders are such. Shown through getent, and through /etc/group and
// /etc/passwd where the host has no getent.
TEST_F(HostSafeFolderTest, AFolderThatItsGroupMayWriteIsTakenOnlyWhenTheGroupHoldsTheLoginAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make groups and to give a folder to a group of others";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string login = ::getpwuid(::geteuid())->pw_name;
    TemporaryGroups groups;
    const gid_t withOther = groups.Make(login + ",nobody");
    const gid_t empty = groups.Make("");
    gid_t unknown = 60999;
    while (::getgrgid(unknown) != nullptr)
        --unknown;
    const auto why = [](const std::string& group, const std::string& what) {
        return "can be written by its group " + group + ", which " + what + ", and has no sticky bit";
    };
    struct Case
    {
        const char* what;
        gid_t group;
        // Empty: taken; else why it is refused.
        std::string refusal;
        // Gives the folder an access list as well.
        bool letNobodyWrite = false;
    };
    const Case cases[] = {
        {"the login's own group, which no other user has", ::getegid(), ""},
        {"a group that lists the login alone", groups.Make(login), ""},
        {"the primary group of another user", nobody->pw_gid,
         why(GroupName(nobody->pw_gid), "holds another user (" + FirstOtherUserOfGroup(nobody->pw_gid) + ")")},
        {"a group that lists the login and another user", withOther,
         why(GroupName(withOther), "holds another user (nobody)")},
        {"a group that no user has", empty, why(GroupName(empty), "holds no user")},
        {"a group id that the user database does not know", unknown, why(std::to_string(unknown), "cannot be read")},
        {"the login's own group, with an access list that lets another user write", ::getegid(), OpenToOthers, true},
    };
    // The commands that the function runs, without getent.
    MakeCommands(base / "bin");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(base / "g");
        MakeFolder(base / "g", GroupWritable | fs::perms::others_read | fs::perms::others_exec);
        ASSERT_EQ(::chown((base / "g").c_str(), -1, c.group), 0);
        if (c.letNobodyWrite && !LetNobodyWrite(base / "g"))
        {
            std::cout << "Access lists are left out: the file system of " << base << " takes none\n";
            continue;
        }
        const std::string refusal = c.refusal.empty() ? "" : (base / "g").string() + " " + c.refusal;
        ExpectJudged(base / "g", refusal);
        SCOPED_TRACE("without getent");
        ExpectJudged(base / "g", refusal, base / "bin");
    }
}
