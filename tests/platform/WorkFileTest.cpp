// Work files: created private, never through a symbolic link, every write checked.
#include "platform/WorkFile.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/UserDatabase.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

using ::testing::HasSubstr;

namespace
{
class WorkFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::path(std::getenv("YVD_TEST_DIR") ? std::getenv("YVD_TEST_DIR") : "/tmp")
                 / ("workfile_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string Contents(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static unsigned Mode(const std::filesystem::path& path)
    {
        struct stat status = {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0);
        return status.st_mode & 0777;
    }

    // Creates the work file or takes the lock at the path: the reason of the refusal, empty when it was not
    // refused.
    using Take = std::function<std::string(const std::string& path)>;
    static std::string CreateFile(const std::string& path)
    {
        std::string error;
        return Quorvelant::Platform::CreateWorkFile(path, error) == nullptr ? error : "";
    }
    static std::string TakeLock(const std::string& path)
    {
        std::string error;
        Quorvelant::Platform::WorkFileLock lock;
        return lock.Take(path, error) == Quorvelant::Platform::WorkFileLock::Result::Failed ? error : "";
    }

    // Plants each thing at a name of its own and takes it: refused with the thing's reason, and what was
    // planted is left as it was, the links' target too.
    void ExpectRefusedAndLeftAlone(const std::vector<PlantedThing>& things, const Take& take)
    {
        const std::filesystem::path victim = folder / "victim";
        std::ofstream(victim) << "keep me";
        for (const PlantedThing& thing : things)
        {
            SCOPED_TRACE(thing.what);
            const std::filesystem::path path = folder / ("zmx_lt_1." + std::to_string(++names));
            thing.plant(path);
            const PlantedWatch watch(path);
            EXPECT_EQ(take(path.string()), thing.reason);
            EXPECT_EQ(watch.Changes(), "");
        }
        EXPECT_EQ(Contents(victim), "keep me");
        EXPECT_FALSE(std::filesystem::exists(folder / "victim.not-yet-there"));
    }

    std::filesystem::path folder;
    int names = 0;
};
} // namespace

TEST_F(WorkFile, NewAndOldFilesAreEmptiedAndPrivate)
{
    const std::filesystem::path fresh = folder / "fresh.sql";
    const std::filesystem::path old = folder / "old.dat";
    std::ofstream(old) << "an earlier run's rows";
    std::filesystem::permissions(old, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                          | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    for (const auto& path : {fresh, old})
    {
        SCOPED_TRACE(path.string());
        std::string error;
        Quorvelant::Platform::UniqueFile file = Quorvelant::Platform::CreateWorkFile(path.string(), error);
        ASSERT_NE(file, nullptr) << error;
        EXPECT_TRUE(Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file), "SELECT 1", error)) << error;
        EXPECT_EQ(Contents(path), "SELECT 1");
        EXPECT_EQ(Mode(path), 0600u);
    }
}

TEST_F(WorkFile, ASymbolicLinkIsRefusedAndItsTargetLeftAlone)
{
    const std::filesystem::path target = folder / "precious";
    std::ofstream(target) << "keep me";
    const std::filesystem::path link = folder / "zmx_lt_1.dat";
    std::filesystem::create_symlink(target, link);
    const std::filesystem::path dangling = folder / "zmx_lt_1.sql";
    std::filesystem::create_symlink(folder / "not-yet-there", dangling);

    for (const auto& path : {link, dangling})
    {
        SCOPED_TRACE(path.string());
        std::string error;
        EXPECT_EQ(Quorvelant::Platform::CreateWorkFile(path.string(), error), nullptr);
        EXPECT_EQ(error, "the name is a symbolic link, which is not followed");
    }
    EXPECT_EQ(Contents(target), "keep me");
    EXPECT_FALSE(std::filesystem::exists(folder / "not-yet-there"));

    std::string error;
    EXPECT_EQ(Quorvelant::Platform::CreateWorkFile((folder / "no-such-folder" / "x.dat").string(), error), nullptr);
    EXPECT_EQ(error, "the folder " + (folder / "no-such-folder").string() + " is not safe for the run's files: "
                         + (folder / "no-such-folder").string() + " does not exist");
}

TEST_F(WorkFile, AFullDiskIsReportedWhenTheTextIsFlushed)
{
    std::string error;
    Quorvelant::Platform::UniqueFile file(std::fopen("/dev/full", "w"));
    ASSERT_NE(file, nullptr);
    // The stream buffers the short text; the device refuses it at the flush.
    EXPECT_FALSE(Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file), "SELECT id FROM t", error));
    EXPECT_EQ(error, "No space left on device");
}

TEST_F(WorkFile, ACopyGoesIntoAPrivateFileAndNeverThroughALink)
{
    const std::filesystem::path source = folder / "source.txt";
    std::ofstream(source) << "1|a\n2|b\n";
    std::filesystem::permissions(source, std::filesystem::perms::all);
    const std::filesystem::path copy = folder / "zmx_lt_2.dat";
    std::string error;
    EXPECT_TRUE(Quorvelant::Platform::CopyToWorkFile(source.string(), copy.string(), error)) << error;
    EXPECT_EQ(Contents(copy), "1|a\n2|b\n");
    EXPECT_EQ(Mode(copy), 0600u);

    const std::filesystem::path link = folder / "zmx_lt_3.dat";
    std::filesystem::create_symlink(source, link);
    EXPECT_FALSE(Quorvelant::Platform::CopyToWorkFile(source.string(), link.string(), error));
    EXPECT_EQ(error, link.string() + ": the name is a symbolic link, which is not followed");
    EXPECT_EQ(Contents(source), "1|a\n2|b\n");

    EXPECT_FALSE(Quorvelant::Platform::CopyToWorkFile((folder / "missing.txt").string(), copy.string(), error));
    EXPECT_EQ(error, "No such file or directory");
}

// One holder at a time: a file that a killed run left keeps nobody out, and a link at the name is refused.
TEST_F(WorkFile, ALockKeepsOthersOutUntilItIsGivenUp)
{
    using Quorvelant::Platform::WorkFileLock;
    const std::filesystem::path path = folder / ".zmx_lt_4.lock";
    std::ofstream(path) << "left by a killed run";
    std::string error;
    WorkFileLock first;
    WorkFileLock second;
    EXPECT_EQ(first.Take(path.string(), error), WorkFileLock::Result::Taken) << error;
    EXPECT_EQ(first.Take(path.string(), error), WorkFileLock::Result::Taken) << "held already";
    EXPECT_EQ(second.Take(path.string(), error), WorkFileLock::Result::InUse);
    first.Release();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(second.Take(path.string(), error), WorkFileLock::Result::Taken) << error;
    EXPECT_EQ(Mode(path), 0600u);

    const std::filesystem::path link = folder / ".zmx_lt_5.lock";
    std::filesystem::create_symlink(folder / "target", link);
    WorkFileLock linked;
    EXPECT_EQ(linked.Take(link.string(), error), WorkFileLock::Result::Failed);
    EXPECT_EQ(error, "the name is a symbolic link, which is not followed");
    EXPECT_FALSE(std::filesystem::exists(folder / "target"));
}

// Every file of the run is new: a link, a FIFO, a folder or another user's file at its name is refused and
// stays as it was, never opened; a file of this user that an earlier or killed run left is removed first,
// so that no other name of it (a hard link) ever gets what the run writes.
TEST_F(WorkFile, AFileOfTheRunIsAlwaysNewAndWhatStandsAtItsNameIsLeftAsItIs)
{
    ExpectRefusedAndLeftAlone(ThingsToPlant(folder / "victim"), CreateFile);

    const std::filesystem::path left = folder / "zmx_lt_2.par";
    std::ofstream(left) << "an earlier run's login";
    std::filesystem::permissions(left, std::filesystem::perms::all);
    std::filesystem::create_hard_link(left, folder / "other-name");
    std::string error;
    Quorvelant::Platform::UniqueFile file = Quorvelant::Platform::CreateWorkFile(left.string(), error);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_TRUE(Quorvelant::Platform::WriteAndCloseWorkFile(std::move(file), "userid=scott/pw", error)) << error;
    EXPECT_EQ(Contents(left), "userid=scott/pw");
    EXPECT_EQ(Mode(left), 0600u);
    EXPECT_EQ(Contents(folder / "other-name"), "an earlier run's login");
}

// The lock file of a run is its own too: what else stands at the lock's name is refused and stays, never
// opened (a FIFO would block) nor removed when the lock is given up.
TEST_F(WorkFile, ALockNameThatHoldsAnotherThingIsRefusedAndLeftAsItIs)
{
    ExpectRefusedAndLeftAlone(ThingsToPlant(folder / "victim"), TakeLock);
}

// As root, so that the file can be another user's: as that user sees it, nothing of it changed.
TEST_F(WorkFile, AnotherUsersFileAtAWorkFilesOrTheLocksNameIsLeftAsItIs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the planted file to the user nobody";
    for (const auto& take : {CreateFile, TakeLock})
        ExpectRefusedAndLeftAlone({AnotherUsersFile()}, take);
}

// What killed runs left goes only under a lock that nobody holds, and only what is a regular file of this user.
TEST_F(WorkFile, LeftRunFilesGoOnlyWhereNobodyHoldsTheirLock)
{
    using Quorvelant::Platform::WorkFileLock;
    const std::string work = folder.string() + "/";
    const auto touch = [&](const std::string& name) { std::ofstream(folder / name) << name; };
    // Sequence 1: killed, its lock free; its logon name is a link, which stays, as its target does.
    for (const char* name : {".zmx_lt_1.lock", "zmx_lt_1.par", "precious"})
        touch(name);
    std::filesystem::create_symlink(folder / "precious", folder / "zmx_lt_1.logon");
    // Sequence 2: a run that still goes holds its lock.
    touch("zmx_lt_2.par");
    WorkFileLock live;
    std::string error;
    ASSERT_EQ(live.Take(work + ".zmx_lt_2.lock", error), WorkFileLock::Result::Taken) << error;
    // Sequence 3: no lock file; sequence 4: the lock's name is a link to a free lock file.
    for (const char* name : {"zmx_lt_3.par", "zmx_lt_4.par", "free.lock"})
        touch(name);
    std::filesystem::create_symlink(folder / "free.lock", folder / ".zmx_lt_4.lock");

    Quorvelant::Platform::RemoveLeftRunFiles(work,
                                             [](std::string_view name) -> std::optional<std::vector<std::string>> {
                                                 if (!name.starts_with(".zmx_lt_") || !name.ends_with(".lock"))
                                                     return std::nullopt;
                                                 const std::string base(name.substr(1, name.size() - 6));
                                                 return std::vector<std::string>{base + ".par", base + ".logon"};
                                             });
    for (const char* gone : {".zmx_lt_1.lock", "zmx_lt_1.par"})
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "zmx_lt_1.logon")) << "a link is no file of a run";
    for (const char* kept : {"precious", "zmx_lt_2.par", ".zmx_lt_2.lock", "zmx_lt_3.par", "zmx_lt_4.par", "free.lock"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / ".zmx_lt_4.lock"));
}

namespace
{
// The run's files are only its own where no other user can rename them away: every folder on the resolved path
// must keep others from removing or renaming an entry.
class WorkFolder : public WorkFile
{
protected:
    struct Case
    {
        const char* what;
        // Makes the work folder under base and returns it, and what the refusal names before the reason: the
        // folder or the link, or the whole fault for a case without a reason; empty when the folder is allowed.
        std::function<std::pair<std::filesystem::path, std::string>(const std::filesystem::path& base)> make;
        // What is wrong with that folder.
        std::string reason = "";
    };

    static std::filesystem::path MakeFolder(const std::filesystem::path& path, mode_t mode, uid_t owner = ::geteuid(),
                                            gid_t group = static_cast<gid_t>(-1))
    {
        std::filesystem::create_directory(path);
        EXPECT_EQ(::chown(path.c_str(), owner, group), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }

    // Every name under the folder, links not followed.
    static std::vector<std::filesystem::path> Tree(const std::filesystem::path& folder)
    {
        std::vector<std::filesystem::path> names(std::filesystem::recursive_directory_iterator(folder), {});
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each way of making a file of the run in the folder: refused with the folder's reason and nothing made, or
    // made as ever.
    void ExpectJudged(const std::vector<Case>& cases)
    {
        const std::vector<std::pair<const char*, Take>> takes = {
            {"work file", CreateFile},
            {"lock", TakeLock},
            {"copy",
             [&](const std::string& path) {
                 std::string error;
                 return Quorvelant::Platform::CopyToWorkFile((folder / "source").string(), path, error) ? "" : error;
             }},
        };
        std::ofstream(folder / "source") << "1|a\n";
        for (const Case& one : cases)
        {
            SCOPED_TRACE(one.what);
            const auto base = folder / ("case" + std::to_string(++names));
            std::filesystem::create_directory(base);
            const auto [work, offending] = one.make(base);
            const auto made = Tree(base);
            for (const auto& [kind, take] : takes)
            {
                SCOPED_TRACE(kind);
                const std::string path = (work / "zmx_lt_1.dat").string();
                const std::string error = take(path);
                if (offending.empty())
                {
                    EXPECT_EQ(error, "");
                    std::filesystem::remove(path);
                    continue;
                }
                const std::string expected =
                    "the folder " + work.string() + " is not safe for the run's files: " + offending + one.reason;
                EXPECT_EQ(error, std::string(kind) == std::string("copy") ? path + ": " + expected : expected);
                EXPECT_EQ(Tree(base), made) << "something was made under " << base;
            }
        }
    }

    static constexpr const char* Writable = " can be written by its group or by others and has no sticky bit";
    static constexpr const char* Foreign = " belongs to another user";

    // A link at the path to the target; what a refusal says of the folder that holds a link.
    static std::filesystem::path MakeLink(const std::filesystem::path& path, const std::filesystem::path& target)
    {
        std::filesystem::create_directory_symlink(target, path);
        return path;
    }
    static std::string Holding(const std::filesystem::path& holder, const std::filesystem::path& link)
    {
        return holder.string() + ", which holds the symbolic link " + link.string() + ",";
    }
};
} // namespace

TEST_F(WorkFolder, AFolderThatOthersCanWriteWithoutTheStickyBitIsRefusedUpToTheRoot)
{
    const auto alone = [](mode_t mode) {
        return [mode](const std::filesystem::path& base) {
            const auto work = MakeFolder(base / "work", mode);
            return std::pair{work, (mode & 022) != 0 && (mode & 01000) == 0 ? work : std::filesystem::path()};
        };
    };
    const auto under = [](mode_t parentMode) {
        return [parentMode](const std::filesystem::path& base) {
            const auto parent = MakeFolder(base / "parent", parentMode);
            const auto work = MakeFolder(parent / "work", 0755);
            return std::pair{work, (parentMode & 01000) != 0 ? std::filesystem::path() : parent};
        };
    };
    // Where only its group can write it, the group decides (AFolderThatItsGroupCanWrite...).
    ExpectJudged({
        {"0777", alone(0777), Writable},
        {"0757", alone(0757), Writable},
        {"1777", alone(01777)},
        {"1770", alone(01770)},
        {"0755", alone(0755)},
        {"0700", alone(0700)},
        {"0755 under 0777", under(0777), Writable},
        {"0755 under 1777", under(01777)},
        {"a link to a 0777 folder: its resolved path",
         [](const std::filesystem::path& base) {
             const auto open = MakeFolder(base / "open", 0777);
             std::filesystem::create_directory_symlink(open, base / "link");
             return std::pair{base / "link", open};
         },
         Writable},
    });
}

// A link on the path as the run names it could be pointed elsewhere once the folder is judged: every link met on
// the way, in a link's target too, must be this user's or root's, in a folder that passes as the resolved one
// does.
TEST_F(WorkFolder, EveryLinkOnTheWayIsJudgedWithTheFoldersThatHoldIt)
{
    ExpectJudged({
        {"a link in a 0777 folder",
         [](const std::filesystem::path& base) {
             const auto pub = MakeFolder(base / "pub", 0777);
             const auto link = MakeLink(pub / "wd", MakeFolder(base / "own", 0700));
             return std::pair{link, Holding(pub, link)};
         },
         Writable},
        {"a link in a 1777 folder",
         [](const std::filesystem::path& base) {
             const auto link = MakeLink(MakeFolder(base / "pub", 01777) / "wd", MakeFolder(base / "own", 0700));
             return std::pair{link, std::string()};
         }},
        {"a link in a 0755 folder under a 0777 one",
         [](const std::filesystem::path& base) {
             const auto open = MakeFolder(base / "open", 0777);
             const auto link = MakeLink(MakeFolder(open / "in", 0755) / "wd", MakeFolder(base / "own", 0700));
             return std::pair{link, open.string() + ", above the symbolic link " + link.string() + ","};
         },
         Writable},
        {"a link whose target goes through a link in a 0777 folder",
         [](const std::filesystem::path& base) {
             const auto pub = MakeFolder(base / "pub", 0777);
             const auto inner = MakeLink(pub / "inner", MakeFolder(base / "own", 0700));
             return std::pair{MakeLink(base / "wd", inner), Holding(pub, inner)};
         },
         Writable},
        {"a relative link in a 0777 folder",
         [](const std::filesystem::path& base) {
             MakeFolder(base / "own", 0700);
             const auto pub = MakeFolder(base / "pub", 0777);
             const auto link = MakeLink(pub / "wd", "../own");
             return std::pair{link, Holding(pub, link)};
         },
         Writable},
        {"a relative link in a 0755 folder",
         [](const std::filesystem::path& base) {
             MakeFolder(MakeFolder(base / "own", 0700) / "deep", 0700);
             return std::pair{MakeLink(base / "wd", "own/deep"), std::string()};
         }},
        // Whoever can replace "in" with a link chooses where "..", and the run's files, go.
        {"\"..\" out of a folder in a 0777 one",
         [](const std::filesystem::path& base) {
             const auto open = MakeFolder(base / "open", 0777);
             MakeFolder(open / "in", 0755);
             MakeFolder(base / "own", 0700);
             return std::pair{open / "in" / ".." / ".." / "own", open.string()};
         },
         Writable},
        // up/../wd is open/wd, where the kernel takes it, not base/wd: ".." goes up into the 0777 folder.
        {"\"..\" after a link is taken from where the link points",
         [](const std::filesystem::path& base) {
             const auto open = MakeFolder(base / "open", 0777);
             MakeLink(base / "up", MakeFolder(open / "in", 0755));
             MakeFolder(base / "wd", 0700);
             MakeLink(open / "wd", MakeFolder(base / "own", 0700));
             return std::pair{base / "up" / ".." / "wd", open.string()};
         },
         Writable},
    });

    // Root's own links, as the system has them.
    std::string error;
    if (std::filesystem::is_symlink("/var/run"))
    {
        EXPECT_TRUE(Quorvelant::Platform::CheckWorkFolder("/var/run", error)) << error;
    }
}

// What the walk cannot reach is not let pass: another user could make a missing folder once the path is judged
// (in a shared folder with the sticky bit too), and have the run's files made in it.
TEST_F(WorkFolder, APathThatCannotBeWalkedWholeIsRefused)
{
    ExpectJudged({
        {"a missing folder in a 1777 one",
         [](const std::filesystem::path& base) {
             const auto missing = MakeFolder(base / "pub", 01777) / "missing";
             return std::pair{missing, missing.string()};
         },
         " does not exist"},
        {"a folder under a missing one",
         [](const std::filesystem::path& base) {
             const auto missing = MakeFolder(base / "pub", 01777) / "missing";
             return std::pair{missing / "deeper", missing.string()};
         },
         " does not exist"},
        {"a link to a missing folder",
         [](const std::filesystem::path& base) {
             return std::pair{MakeLink(base / "wd", base / "gone" / "work"), (base / "gone").string()};
         },
         " does not exist"},
        {"a link loop",
         [](const std::filesystem::path& base) {
             return std::pair{MakeLink(base / "loop", base / "loop"),
                              std::string("more than 40 symbolic links are met on the way")};
         }},
    });
}

// The folder as the run names it, a bare file name in the current folder too; a current folder that is gone
// cannot be judged.
TEST_F(WorkFolder, TheCurrentFolderIsJudgedForABareName)
{
    const auto open = MakeFolder(folder / "open", 0777);
    const auto gone = MakeFolder(folder / "gone", 0700);
    for (const auto& [current, reason] : {std::pair{open, open.string() + Writable},
                                          std::pair{gone, std::string("the current folder cannot be read (No such "
                                                                      "file or directory)")}})
    {
        SCOPED_TRACE(current.string());
        const CurrentFolder entered(current);
        if (current == gone)
            std::filesystem::remove(gone);
        const std::string expected = "the folder . is not safe for the run's files: " + reason;
        EXPECT_EQ(CreateFile("zmx_lt_1.dat"), expected);
        EXPECT_EQ(TakeLock(".zmx_lt_1.lock"), expected);
    }
    EXPECT_TRUE(std::filesystem::is_empty(open));
}

// As root, so that a folder can be another user's: refused whatever its mode, the sticky bit is no help.
TEST_F(WorkFolder, AFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give the folder to the user nobody";
    const auto ofNobody = [](mode_t mode, bool asParent) {
        return [mode, asParent](const std::filesystem::path& base) {
            const auto outer = MakeFolder(base / "nobody", mode, 65534);
            return std::pair{asParent ? MakeFolder(outer / "work", 0700) : outer, outer};
        };
    };
    ExpectJudged({
        {"0755 of nobody", ofNobody(0755, false), Foreign},
        {"1777 of nobody", ofNobody(01777, false), Foreign},
        {"0700 under a 0755 folder of nobody", ofNobody(0755, true), Foreign},
        {"a link of nobody in a 0755 folder",
         [](const std::filesystem::path& base) {
             const auto link = MakeLink(MakeFolder(base / "pub", 0755) / "wd", MakeFolder(base / "own", 0700));
             EXPECT_EQ(::lchown(link.c_str(), 65534, static_cast<gid_t>(-1)), 0);
             return std::pair{link, "the symbolic link " + link.string()};
         },
         Foreign},
        {"a dangling link of nobody in a 0755 folder",
         [](const std::filesystem::path& base) {
             const auto link = MakeLink(MakeFolder(base / "pub", 0755) / "wd", base / "not-yet-there");
             EXPECT_EQ(::lchown(link.c_str(), 65534, static_cast<gid_t>(-1)), 0);
             return std::pair{link, "the symbolic link " + link.string()};
         },
         Foreign},
    });
}

// A folder that only its group can write (no sticky bit) is safe where that group holds the run's user alone,
// as primary group or as listed member: no other user can change it. Any other user in it (a listed member named
// first), no user at all, or a group that cannot be read, and it is refused for that reason, naming the group; a
// folder that others can write is refused whatever its group.
TEST_F(WorkFolder, AFolderThatItsGroupCanWriteIsSafeOnlyWhereTheGroupHoldsTheRunsUserAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make groups and give folders to them";
    TemporaryGroups groups;
    const gid_t onlyRoot = groups.Make("root");
    const gid_t rootAndNobody = groups.Make("root,nobody");
    const gid_t noUser = groups.Make("");
    const gid_t anothers = groups.Make("");
    const std::string another = groups.MakeUser(anothers);
    // A listed member is named before a user whose primary group it is.
    groups.MakeUser(rootAndNobody);
    ASSERT_FALSE(testing::Test::HasFailure()) << "groupadd or useradd failed";
    const auto ofGroup = [](mode_t mode, gid_t group, bool allowed) {
        return [=](const std::filesystem::path& base) {
            const auto work = MakeFolder(base / "work", mode, ::geteuid(), group);
            return std::pair{work, allowed ? std::string() : work.string()};
        };
    };
    // The reason, which names the group.
    const auto groupWrites = [](gid_t group, const std::string& holds) {
        return " can be written by its group " + std::string(::getgrgid(group)->gr_name) + ", which " + holds
               + ", and has no sticky bit";
    };
    const std::string anothersReason = groupWrites(anothers, "holds another user (" + another + ")");
    ExpectJudged({
        {"0775 of root's group", ofGroup(0775, 0, true)},
        {"0770 of a group that lists root alone", ofGroup(0770, onlyRoot, true)},
        {"0775 of another user's primary group", ofGroup(0775, anothers, false), anothersReason},
        {"0770 of a group that lists root and nobody, another user's primary group",
         ofGroup(0770, rootAndNobody, false), groupWrites(rootAndNobody, "holds another user (nobody)")},
        {"0775 of a group of no user", ofGroup(0775, noUser, false), groupWrites(noUser, "holds no user")},
        {"0775 of a group that is not in the database", ofGroup(0775, 4242424, false),
         " can be written by its group 4242424, which cannot be read, and has no sticky bit"},
        {"0777 of root's group", ofGroup(0777, 0, false), Writable},
        {"a link in a 0775 folder of another user's primary group",
         [=](const std::filesystem::path& base) {
             const auto pub = MakeFolder(base / "pub", 0775, 0, anothers);
             const auto link = MakeLink(pub / "wd", MakeFolder(base / "own", 0700));
             return std::pair{link, Holding(pub, link)};
         },
         anothersReason},
        {"0775 of root's group, with an access list that lets nobody write",
         [](const std::filesystem::path& base) {
             const auto work = MakeFolder(base / "work", 0775, ::geteuid(), 0);
             EXPECT_TRUE(LetNobodyWrite(work)) << "the file system of " << base << " takes no access list";
             return std::pair{work, work.string()};
         },
         Writable},
        {"a link in a 0775 folder of root's group",
         [](const std::filesystem::path& base) {
             const auto pub = MakeFolder(base / "pub", 0775, 0, 0);
             return std::pair{MakeLink(pub / "wd", MakeFolder(base / "own", 0700)), std::string()};
         }},
    });
}
