// The host's file creation, run by the real sh (dash) and bash against what a user of the host can leave at a
// name in a folder that all may write.
#include "scripts/HostNewFile.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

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

constexpr fs::perms Private = fs::perms::owner_all;
constexpr fs::perms Plain = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                            | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms GroupWritable = fs::perms::owner_all | fs::perms::group_all;
constexpr fs::perms EveryoneWrites = fs::perms::all;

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

    // Runs "yvd_safe_folder FOLDER"; the exit code and what the function printed.
    std::pair<int, std::string> Check(const char* shell, const fs::path& named)
    {
        std::ofstream(base / "check.sh") << Quorvelant::HostSafeFolderFunction << "\nyvd_safe_folder \"$1\"\n";
        const std::string command = std::string(shell) + " " + Quoted((base / "check.sh").string()) + " "
                                    + Quoted(named.string()) + " >" + Quoted((base / "out.txt").string()) + " 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(base / "out.txt")};
    }

    fs::path base;
};
} // namespace

// A folder in which only the login and root can remove or rename an entry takes the run's files; any other is
// refused naming the folder on its resolved path that is wrong and why, whether it is the named folder itself, one
// above it or the target of a link.
TEST_F(HostSafeFolderTest, OnlyAFolderThatNoOtherUserCanChangeTakesTheRunsFiles)
{
    const std::string groupOrOthers = "can be written by its group or by others and has no sticky bit";
    struct Case
    {
        const char* what;
        // Makes the folders below base; the folder that the run names.
        std::function<fs::path(const fs::path&)> make;
        // Empty: taken; else the offending folder below base and why.
        std::string offending;
        std::string why;
    };
    const Case cases[] = {
        {"a folder of the login, 0755",
         [](const fs::path& b) {
             MakeFolder(b / "w", Plain);
             return b / "w";
         },
         "", ""},
        {"a folder of the login, 0700, named with a trailing slash",
         [](const fs::path& b) {
             MakeFolder(b / "w", Private);
             return fs::path((b / "w").string() + "/");
         },
         "", ""},
        {"a shared folder with the sticky bit, 1777",
         [](const fs::path& b) {
             MakeFolder(b / "w", EveryoneWrites | fs::perms::sticky_bit);
             return b / "w";
         },
         "", ""},
        {"a folder that its group may write, with the sticky bit, 1770",
         [](const fs::path& b) {
             MakeFolder(b / "w", GroupWritable | fs::perms::sticky_bit);
             return b / "w";
         },
         "", ""},
        {"a folder that everyone may write, 0777",
         [](const fs::path& b) {
             MakeFolder(b / "w", EveryoneWrites);
             return b / "w";
         },
         "w", groupOrOthers},
        {"a folder that its group may write, 0770",
         [](const fs::path& b) {
             MakeFolder(b / "w", GroupWritable);
             return b / "w";
         },
         "w", groupOrOthers},
        {"a folder that everyone may write, set-group-id, 2777",
         [](const fs::path& b) {
             MakeFolder(b / "w", EveryoneWrites | fs::perms::set_gid);
             return b / "w";
         },
         "w", groupOrOthers},
        {"a folder of 0755 under one of 0777",
         [](const fs::path& b) {
             MakeFolder(b / "open" / "w", Plain);
             fs::permissions(b / "open", EveryoneWrites);
             return b / "open" / "w";
         },
         "open", groupOrOthers},
        {"a link to a folder of 0777, judged at its target",
         [](const fs::path& b) {
             MakeFolder(b / "open", EveryoneWrites);
             fs::create_directory_symlink(b / "open", b / "link");
             return b / "link";
         },
         "open", groupOrOthers},
        {"a name that a shell would split or expand, 0777",
         [](const fs::path& b) {
             MakeFolder(b / "it's a \"w\" $HOME *", EveryoneWrites);
             return b / "it's a \"w\" $HOME *";
         },
         "it's a \"w\" $HOME *", groupOrOthers},
        {"a missing folder, left to the file's creation", [](const fs::path& b) { return b / "missing"; }, "", ""},
    };
    for (const char* shell : {"/bin/sh", "bash"})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(shell) + ": " + c.what);
            fs::remove_all(base / "w");
            fs::remove_all(base / "open");
            fs::remove_all(base / "link");
            fs::remove_all(base / "it's a \"w\" $HOME *");
            const fs::path named = c.make(base);
            const auto [code, output] = Check(shell, named);
            if (c.offending.empty())
            {
                EXPECT_EQ(code, 0) << output;
                EXPECT_EQ(output, "");
                continue;
            }
            EXPECT_EQ(code, 1);
            EXPECT_EQ(output, "The folder " + named.string() + " on the host is not safe for the run's files: "
                                  + (base / c.offending).string() + " " + c.why + ".\n");
        }
    }
}

TEST_F(HostSafeFolderTest, AFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    MakeFolder(base / "theirs" / "w", Plain);
    fs::permissions(base / "theirs", Plain);
    ASSERT_EQ(::chown((base / "theirs").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    for (const char* shell : {"/bin/sh", "bash"})
    {
        SCOPED_TRACE(shell);
        const auto [code, output] = Check(shell, base / "theirs" / "w");
        EXPECT_EQ(code, 1);
        EXPECT_EQ(output, "The folder " + (base / "theirs" / "w").string()
                              + " on the host is not safe for the run's files: " + (base / "theirs").string()
                              + " belongs to another user.\n");
    }
}
