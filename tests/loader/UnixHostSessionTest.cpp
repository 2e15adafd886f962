#include "loader/UnixHostSession.h"

#include "tests/support/ConditionWait.h"
#include "tests/support/LoopbackSshd.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/ProcessesHolding.h"
#include "tests/support/UserDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace std::chrono_literals;

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

struct SessionFixture : testing::Test
{
    LoopbackSshd sshd;
    std::string work;
    std::mutex logLock;
    std::vector<std::pair<int, std::string>> logged;

    SessionFixture()
    {
        work = sshd.dir + "/work/";
        std::filesystem::create_directories(work);
    }

    UnixSessionSettings Settings(UnixSessionMode mode)
    {
        UnixSessionSettings settings;
        std::istringstream words(sshd.SshCommand());
        for (std::string word; words >> word;)
        {
            if (word == "$USER$@$HOST$")
                word = sshd.user + "@127.0.0.1";
            settings.command.push_back(word);
        }
        // The test user's own shell: "#" ends root's prompt, "$" any other user's.
        settings.commandPrompt = ::geteuid() == 0 ? "#" : "$";
        settings.mode = mode;
        settings.workDirectory = work;
        settings.objectKey = 12;
        settings.sequence = 34;
        settings.scriptShellLine = "#!/bin/sh\n";
        settings.connectionName = "LoopHost";
        settings.logonTimeout = ConditionWaitLimit();
        settings.runTimeout = ConditionWaitLimit();
        return settings;
    }

    UnixHostSession::LogFunction Log()
    {
        return [this](const std::string& message, int level) {
            std::lock_guard<std::mutex> lock(logLock);
            logged.emplace_back(level, message);
        };
    }

    bool Logged(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(logLock);
        for (const auto& entry : logged)
            if (entry.second.find(text) != std::string::npos)
                return true;
        return false;
    }

    // No process of the session's command line is left.
    void ExpectNoClientLeft() { EXPECT_TRUE(ProcessesHolding(sshd.dir + "/ssh_config").empty()); }

    // A host work folder that every user may write, with the sticky bit as /tmp has.
    std::string SharedWork()
    {
        const std::string shared = work + "shared/";
        std::filesystem::create_directories(shared);
        std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        return shared;
    }
};

constexpr LoopbackSshd::Shell HostShells[] = {LoopbackSshd::Shell::Dash, LoopbackSshd::Shell::Bash};

const char* ShellName(LoopbackSshd::Shell shell)
{
    return shell == LoopbackSshd::Shell::Dash ? "dash" : "bash";
}

// The loopback daemon takes a connection as soon as its fixture is made, and several made at once each get a
// port of their own.
TEST(LoopbackSshd, TakesAConnectionAsSoonAsItIsMade)
{
    for (int round = 0; round < 5; ++round)
    {
        std::vector<std::thread> starts;
        std::mutex resultLock;
        std::vector<std::string> failures;
        for (int i = 0; i < 4; ++i)
        {
            starts.emplace_back([&] {
                try
                {
                    LoopbackSshd sshd;
                    if (!LoopbackSshd::Accepts(sshd.port))
                    {
                        std::lock_guard<std::mutex> lock(resultLock);
                        failures.push_back("port " + std::to_string(sshd.port) + " refused the first connection");
                    }
                }
                catch (const std::exception& error)
                {
                    std::lock_guard<std::mutex> lock(resultLock);
                    failures.push_back(error.what());
                }
            });
        }
        for (std::thread& start : starts)
            start.join();
        EXPECT_THAT(failures, testing::IsEmpty()) << "round " << round;
    }
}

using UnixHostSessionTest = SessionFixture;

TEST_F(UnixHostSessionTest, ScriptRunsOnTheHostWithItsEnvironmentAndReportsItsResultLines)
{
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    const std::string hostile =
        "O'Neil $(touch " + work + "pwned) `touch " + work + "pwned2`; touch " + work + "pwned3 \x04 end";
    settings.environment.push_back({"HOSTILE", hostile.c_str(), false, true});
    settings.environment.push_back({"DSS_WORKDIR", "/not/used", false, false});
    settings.environment.push_back({"BAD-NAME", "x", false, true});
    settings.scriptText = "#!/bin/sh{QV_EOL}printf '%s' \"$HOSTILE\" > " + work
                          + "hostile.txt{QV_EOL}   echo \"1\"{QV_EOL}echo \"Script ran\"{QV_EOL}echo \"log line $~AUD "
                            "$~END\"{QV_EOL}echo \"to stderr\" >&2{QV_EOL}";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_TRUE(session.CheckLogon());
    EXPECT_EQ(session.LogonState(), 7);
    EXPECT_EQ(session.status, 1);
    EXPECT_EQ(session.message, "Script ran\n");
    EXPECT_EQ(session.auditLog, "Script ran\nlog line $~AUD $~END\n");
    EXPECT_EQ(session.errorOutput, "to stderr\n");
    EXPECT_EQ(ReadAll(work + "hostile.txt"), hostile);
    EXPECT_FALSE(std::filesystem::exists(work + "pwned"));
    EXPECT_FALSE(std::filesystem::exists(work + "pwned2"));
    EXPECT_FALSE(std::filesystem::exists(work + "pwned3"));
    EXPECT_TRUE(Logged("BAD-NAME"));
    // The script, audit and error files are gone below event level 9.
    EXPECT_FALSE(std::filesystem::exists(work + "zmx_12_34.sh"));
    EXPECT_FALSE(std::filesystem::exists(work + "zmx_12_34.aud"));
    EXPECT_FALSE(std::filesystem::exists(work + "zmx_12_34.err"));
    ExpectNoClientLeft();
}

TEST_F(UnixHostSessionTest, ResultLinesThatAreNoResultFailTheRun)
{
    struct Case
    {
        const char* script;
        int32_t status;
        const char* message;
    };
    const Case cases[] = {
        {"echo \"done\"{QV_EOL}", -2, "The first output line of the script is not a result code: done\n"},
        {"true{QV_EOL}", -2, "Unknown Script Error"},
        {"echo \"-3\"{QV_EOL}", -3, "\n"},
    };
    for (const Case& c : cases)
    {
        UnixSessionSettings settings = Settings(UnixSessionMode::Script);
        settings.scriptText = c.script;
        settings.eventLevel = 9;
        UnixHostSession session(settings, Log(), nullptr);
        ASSERT_TRUE(session.Start());
        EXPECT_TRUE(session.WaitForLogon());
        EXPECT_TRUE(session.CheckLogon());
        EXPECT_EQ(session.status, c.status) << c.script;
        EXPECT_EQ(session.message, c.message) << c.script;
    }
    // At event level 9 the files stay on the host, and they are private.
    EXPECT_TRUE(std::filesystem::exists(work + "zmx_12_34.sh"));
    EXPECT_EQ(std::filesystem::status(work + "zmx_12_34.aud").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ExpectNoClientLeft();
}

// The work folder stands in every line that names the run's files, the trap's too, whose action the shell
// parses once more when it runs. The script hangs its shell up, so that the trap removes the run's files
// before their result is read; "$0.ran" shows that the script ran from the folder.
TEST_F(UnixHostSessionTest, HostileWorkFoldersAreDataInEveryLineOfTheSession)
{
    const std::string home = std::getenv("HOME");
    const std::string mark = "yvd-session-mark-" + std::to_string(::getpid()) + "-";
    const std::string folders[] = {
        // A folder "sp" lies beside it: a trap that splits the path at the blank would remove it.
        "sp ace",
        "it's \"quoted\"",
        "$(touch " + mark + "1)`touch " + mark + "2`",
        "x;touch " + mark + "3;!1 #h %PATH% ${HOME}",
    };
    WriteAll(work + "sp", "kept");
    for (const std::string& name : folders)
    {
        SCOPED_TRACE(name);
        const std::string folder = work + name + "/";
        std::filesystem::create_directories(folder);
        UnixSessionSettings settings = Settings(UnixSessionMode::Script);
        settings.workDirectory = folder;
        settings.scriptText = "touch \"$0.ran\"{QV_EOL}echo \"1\"{QV_EOL}echo \"ran\"{QV_EOL}kill -HUP $PPID{QV_EOL}";
        UnixHostSession session(settings, Log(), nullptr);
        ASSERT_TRUE(session.Start());
        EXPECT_TRUE(session.WaitForLogon());
        EXPECT_TRUE(session.CheckLogon());
        EXPECT_TRUE(std::filesystem::exists(folder + "zmx_12_34.sh.ran"));
        // The trap removed the audit file before the session read it.
        EXPECT_NE(session.auditLog.find("zmx_12_34.aud': No such file"), std::string::npos) << session.auditLog;
        for (const char* extension : {".sh", ".aud", ".err"})
            EXPECT_FALSE(std::filesystem::exists(folder + "zmx_12_34" + extension)) << extension;
    }
    EXPECT_EQ(ReadAll(work + "sp"), "kept");
    for (const char* number : {"1", "2", "3"})
    {
        EXPECT_FALSE(std::filesystem::exists(home + "/" + mark + number)) << number;
        std::filesystem::remove(home + "/" + mark + number);
    }
    ExpectNoClientLeft();
}

// An ordinary script under either interactive shell of the host: its result as ever, and at event level 9 its
// files stay there, private; a file of the login left at a name by an earlier run is replaced.
TEST_F(UnixHostSessionTest, AScriptRunsAlikeUnderDashAndBashAndItsFilesArePrivate)
{
    const std::string shared = SharedWork();
    for (const LoopbackSshd::Shell shell : HostShells)
    {
        SCOPED_TRACE(ShellName(shell));
        sshd.UseRemoteShell(shell);
        WriteAll(shared + "zmx_12_34.aud", "1\nOld result\n");
        std::filesystem::permissions(shared + "zmx_12_34.aud", std::filesystem::perms::all);
        UnixSessionSettings settings = Settings(UnixSessionMode::Script);
        settings.workDirectory = shared;
        settings.eventLevel = 9;
        settings.scriptText = "echo \"1\"{QV_EOL}echo \"Script ran\"{QV_EOL}echo \"to stderr\" >&2{QV_EOL}";
        UnixHostSession session(settings, Log(), nullptr);
        ASSERT_TRUE(session.Start());
        EXPECT_TRUE(session.WaitForLogon());
        EXPECT_TRUE(session.CheckLogon());
        EXPECT_EQ(session.status, 1);
        EXPECT_EQ(session.message, "Script ran\n");
        EXPECT_EQ(session.errorOutput, "to stderr\n");
        const auto permissions = [&](const char* extension) {
            return std::filesystem::status(shared + "zmx_12_34" + extension).permissions();
        };
        EXPECT_EQ(permissions(".sh"), std::filesystem::perms::owner_all);
        EXPECT_EQ(permissions(".aud"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(permissions(".err"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        for (const char* extension : {".sh", ".aud", ".err"})
            std::filesystem::remove(shared + "zmx_12_34" + extension);
    }
    ExpectNoClientLeft();
}

// In a host work folder that every user may write, whatever stands at the name of a script's file is refused
// before the script's lines are sent: the session ends with the refusal naming the file, logged last (the run's
// message), what stood there is left as it is (a link's target too), nothing runs, no planted audit file
// becomes the result, and the files the session made are gone. One session per shell and name.
struct PlantedScriptFileCase
{
    const char* extension;
    PlantedName::Kind kind;
};

void PrintTo(const PlantedScriptFileCase& c, std::ostream* os)
{
    *os << c.extension << ": " << PlantedName::Describe(c.kind);
}

const PlantedScriptFileCase PlantedScriptFileCases[] = {
    {".sh", PlantedName::Kind::LinkOfTheLogin},     {".sh", PlantedName::Kind::FileOfAnotherUser},
    {".aud", PlantedName::Kind::LinkOfTheLogin},    {".aud", PlantedName::Kind::FileOfAnotherUser},
    {".aud", PlantedName::Kind::LinkOfAnotherUser}, {".err", PlantedName::Kind::LinkOfTheLogin},
    {".err", PlantedName::Kind::FileOfAnotherUser}, {".err", PlantedName::Kind::FifoOfTheLogin},
};

class UnixHostSessionPlantedTest
    : public SessionFixture,
      public testing::WithParamInterface<std::tuple<LoopbackSshd::Shell, PlantedScriptFileCase>>
{
};

TEST_P(UnixHostSessionPlantedTest, WhatStandsAtTheNameOfAScriptFileIsRefusedAndLeftAsItIs)
{
    const auto& [shell, c] = GetParam();
    if (PlantedName::NeedsRoot(c.kind) && ::geteuid() != 0)
        GTEST_SKIP() << "needs root: " << PlantedName::Describe(c.kind);
    const std::string shared = SharedWork();
    const std::string name = shared + "zmx_12_34" + c.extension;
    SCOPED_TRACE(std::string(ShellName(shell)) + ": " + PlantedName::Describe(c.kind) + " at " + name);
    sshd.UseRemoteShell(shell);
    PlantedName planted(c.kind, name, sshd.dir);
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.workDirectory = shared;
    settings.scriptText = "touch '" + shared + "script.ran'{QV_EOL}echo \"1\"{QV_EOL}echo \"Ran\"{QV_EOL}";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_FALSE(session.CheckLogon());
    {
        std::lock_guard<std::mutex> lock(logLock);
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), std::make_pair(2, "The file " + name + " on the host cannot be created new: "
                                                       + PlantedName::Refusal(c.kind) + "."));
    }
    EXPECT_FALSE(session.auditRead);
    EXPECT_EQ(session.message, "");
    planted.ExpectUntouched();
    EXPECT_FALSE(std::filesystem::exists(shared + "script.ran"));
    for (const char* other : {".sh", ".aud", ".err"})
    {
        if (std::string(other) != c.extension)
        {
            EXPECT_FALSE(std::filesystem::exists(shared + "zmx_12_34" + other)) << other;
        }
    }
    ExpectNoClientLeft();
}

INSTANTIATE_TEST_SUITE_P(Shells, UnixHostSessionPlantedTest,
                         testing::Combine(testing::ValuesIn(HostShells), testing::ValuesIn(PlantedScriptFileCases)),
                         [](const testing::TestParamInfo<UnixHostSessionPlantedTest::ParamType>& info) {
                             const PlantedScriptFileCase& c = std::get<1>(info.param);
                             return std::string(ShellName(std::get<0>(info.param))) + "_" + (c.extension + 1) + "_"
                                    + std::to_string(info.index);
                         });

// Host work folders by whether another user could replace a file of the run there: each refused one ends the
// session before any file is made in it or any line of the script is sent, naming the folder and, on its resolved
// path, the folder that is wrong and why; a shared folder with the sticky bit runs the script.
struct WorkFolderCase
{
    const char* name;
    // Makes the folder below the session's work folder; the folder that the run names.
    std::function<std::string(const std::string& work)> make;
    // Empty: the script runs; else the offending folder below the work folder and why.
    const char* offending;
    std::string why;
    // Gives a folder to another user or to a group of others.
    bool needsRoot = false;
};

void PrintTo(const WorkFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string MakeFolder(const std::string& path, std::filesystem::perms mode)
{
    std::filesystem::create_directories(path);
    std::filesystem::permissions(path, mode);
    return path + "/";
}

const WorkFolderCase WorkFolderCases[] = {
    {"mode0777", [](const std::string& w) { return MakeFolder(w + "f", std::filesystem::perms::all); }, "f",
     "can be written by its group or by others and has no sticky bit"},
    {"mode0770OfNobodysGroup",
     [](const std::string& w) {
         const std::string folder =
             MakeFolder(w + "f", std::filesystem::perms::owner_all | std::filesystem::perms::group_all);
         EXPECT_EQ(::chown(folder.c_str(), -1, 65534), 0);
         return folder;
     },
     "f",
     "can be written by its group " + GroupName(65534) + ", which holds another user (" + FirstOtherUserOfGroup(65534)
         + "), and has no sticky bit",
     true},
    {"mode1777",
     [](const std::string& w) {
         return MakeFolder(w + "f", std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
     },
     "", ""},
    {"mode0755UnderMode0777",
     [](const std::string& w) {
         const std::string folder =
             MakeFolder(w + "open/f", std::filesystem::perms::owner_all | std::filesystem::perms::group_read
                                          | std::filesystem::perms::group_exec | std::filesystem::perms::others_read
                                          | std::filesystem::perms::others_exec);
         std::filesystem::permissions(w + "open", std::filesystem::perms::all);
         return folder;
     },
     "open", "can be written by its group or by others and has no sticky bit"},
    {"folderOfNobody",
     [](const std::string& w) {
         const std::string folder = MakeFolder(w + "f", std::filesystem::perms::owner_all);
         EXPECT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
         return folder;
     },
     "f", "belongs to another user", true},
};

// A folder of 0775 with the login's own group, which no other user has (root's group as root): what a umask of
// 002 makes where every user has a private group.
const WorkFolderCase PrivateGroupFolderCases[] = {
    {"mode0775OfTheLoginsOwnGroup",
     [](const std::string& w) {
         return MakeFolder(w + "f", std::filesystem::perms::owner_all | std::filesystem::perms::group_all
                                        | std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
     },
     "", ""},
};

class UnixHostSessionFolderTest : public SessionFixture,
                                  public testing::WithParamInterface<std::tuple<LoopbackSshd::Shell, WorkFolderCase>>
{
};

TEST_P(UnixHostSessionFolderTest, AWorkFolderInWhichOthersCouldReplaceTheRunsFilesIsRefused)
{
    const auto& [shell, c] = GetParam();
    if (c.needsRoot && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a folder to another user or group";
    sshd.UseRemoteShell(shell);
    const std::string folder = c.make(work);
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.workDirectory = folder;
    settings.scriptText = "touch '" + work + "script.ran'{QV_EOL}echo \"1\"{QV_EOL}echo \"Ran\"{QV_EOL}";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    if (*c.offending == '\0')
    {
        EXPECT_TRUE(session.CheckLogon());
        EXPECT_EQ(session.status, 1);
        EXPECT_EQ(session.message, "Ran\n");
        EXPECT_TRUE(std::filesystem::exists(work + "script.ran"));
        return;
    }
    EXPECT_FALSE(session.CheckLogon());
    {
        std::lock_guard<std::mutex> lock(logLock);
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged.back(), std::make_pair(2, "The folder " + folder.substr(0, folder.size() - 1)
                                                       + " on the host is not safe for the run's files: " + work
                                                       + c.offending + " " + c.why + "."));
    }
    EXPECT_FALSE(session.auditRead);
    EXPECT_FALSE(std::filesystem::exists(work + "script.ran"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    ExpectNoClientLeft();
}

std::string WorkFolderTestName(const testing::TestParamInfo<UnixHostSessionFolderTest::ParamType>& info)
{
    return std::string(ShellName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Shells, UnixHostSessionFolderTest,
                         testing::Combine(testing::ValuesIn(HostShells), testing::ValuesIn(WorkFolderCases)),
                         WorkFolderTestName);
// One shell is enough to show the folder taken.
INSTANTIATE_TEST_SUITE_P(Dash, UnixHostSessionFolderTest,
                         testing::Combine(testing::Values(LoopbackSshd::Shell::Dash),
                                          testing::ValuesIn(PrivateGroupFolderCases)),
                         WorkFolderTestName);

// A work folder reached through a link that another user can point elsewhere: "pub/wd", with "pub" open to all,
// points to a private folder of the login. A thread of the test, standing in for the other user, points the link to
// a folder of theirs once the run's script is on its way into its file, where a script of theirs that all may run
// and an audit file with their result wait at the run's names. The session ends before it makes any file, naming
// the link and its folder; nothing of the other user's runs or is written.
class UnixHostSessionLinkTest : public SessionFixture, public testing::WithParamInterface<LoopbackSshd::Shell>
{
};

TEST_P(UnixHostSessionLinkTest, AWorkFolderBehindALinkThatOthersCanPointElsewhereIsRefused)
{
    namespace fs = std::filesystem;
    sshd.UseRemoteShell(GetParam());
    const std::string own = MakeFolder(work + "own", fs::perms::owner_all);
    const std::string theirs = MakeFolder(work + "theirs", fs::perms::all);
    MakeFolder(work + "pub", fs::perms::all);
    fs::create_directory_symlink(own, work + "pub/wd");
    const std::string planted = "echo \"1\"\necho \"Planted result\"\ntouch '" + theirs + "planted.ran'\n";
    WriteAll(theirs + "zmx_12_34.sh", planted);
    WriteAll(theirs + "zmx_12_34.aud", "1\nPlanted result\n");
    for (const char* extension : {".sh", ".aud"})
        fs::permissions(theirs + "zmx_12_34" + extension, fs::perms::all);
    std::jthread otherUser([&](std::stop_token stop) {
        // The shell holds the script's file open while the script's lines come: from here on, each line that
        // names the file reaches it through the link.
        const bool written = WaitUntil([&] {
            std::error_code error;
            const auto size = fs::file_size(own + "zmx_12_34.sh", error);
            return stop.stop_requested() || (!error && size > 0);
        });
        if (!written || stop.stop_requested())
            return;
        fs::create_directory_symlink(theirs, work + "pub/wd.new");
        fs::rename(work + "pub/wd.new", work + "pub/wd");
    });
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.workDirectory = work + "pub/wd/";
    settings.scriptText = "echo \"1\"{QV_EOL}echo \"Ran\"{QV_EOL}";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_FALSE(session.CheckLogon()) << session.status << " " << session.message;
    otherUser.request_stop();
    otherUser.join();
    {
        std::lock_guard<std::mutex> lock(logLock);
        ASSERT_FALSE(logged.empty());
        const std::string refusal = "The folder " + work + "pub/wd on the host is not safe for the run's files: " + work
                                    + "pub, which holds the symbolic link " + work
                                    + "pub/wd, can be written by its group or by others and has no sticky bit.";
        EXPECT_EQ(logged.back(), std::make_pair(2, refusal));
    }
    EXPECT_FALSE(session.auditRead);
    EXPECT_TRUE(fs::is_empty(own));
    EXPECT_EQ(ReadAll(theirs + "zmx_12_34.sh"), planted);
    EXPECT_EQ(ReadAll(theirs + "zmx_12_34.aud"), "1\nPlanted result\n");
    EXPECT_FALSE(fs::exists(theirs + "planted.ran"));
    ExpectNoClientLeft();
}

INSTANTIATE_TEST_SUITE_P(Shells, UnixHostSessionLinkTest, testing::ValuesIn(HostShells),
                         [](const testing::TestParamInfo<LoopbackSshd::Shell>& info) {
                             return std::string(ShellName(info.param));
                         });

// The work folder's rule as a login's profile and the host's file system meet it. With QUOTING_STYLE in the
// profile (GNU ls then quotes each name, or those with a blank) another user's link in a shared folder behind the
// login's own link is refused all the same, and the login's own chain of links runs the script. A missing work
// folder in a shared folder, or another user's link there to nothing, is refused: the other user could make it
// before the run's files. A refused folder gets nothing made.
struct HostPathCase
{
    const char* name;
    // A line of the login's profile; empty: none.
    const char* profile;
    // The work folder below the session's work folder.
    const char* folder;
    // What the refusal names after "files: ", from the session's work folder; none: the script runs.
    std::function<std::string(const std::string& work)> refusal;
};

void PrintTo(const HostPathCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const QuoteAll = "QUOTING_STYLE=shell-always; export QUOTING_STYLE";
const char* const QuoteBlanks = "QUOTING_STYLE=shell; export QUOTING_STYLE";

const HostPathCase HostPathCases[] = {
    {"quotedTheirsBehindOwn", QuoteAll, "r/w2/",
     [](const std::string& w) { return "the symbolic link " + w + "t/nb belongs to another user"; }},
    {"quotedOwnChain", QuoteAll, "r/own/", nullptr},
    {"quotedBlankTheirsBehindOwn", QuoteBlanks, "r/w 2/",
     [](const std::string& w) { return "the symbolic link " + w + "t/nb belongs to another user"; }},
    {"quotedBlankOwnChain", QuoteBlanks, "r/own 2/", nullptr},
    {"missingInShared", "", "t/missing/", [](const std::string& w) { return w + "t/missing does not exist"; }},
    {"theirsToNothingInShared", "", "t/dl/",
     [](const std::string& w) { return "the symbolic link " + w + "t/dl belongs to another user"; }},
};

class UnixHostSessionPathTest : public SessionFixture,
                                public testing::WithParamInterface<std::tuple<LoopbackSshd::Shell, HostPathCase>>
{
};

TEST_P(UnixHostSessionPathTest, AWorkFolderIsJudgedWhateverTheProfileAndWhereItDoesNotResolve)
{
    namespace fs = std::filesystem;
    const auto& [shell, c] = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    sshd.UseRemoteShell(shell);
    if (*c.profile != '\0')
        sshd.SetRemoteProfile(c.profile);
    // "t" is shared with the sticky bit: "nb" and "dl" are another user's links there, "mine" the login's; "r" is
    // the login's private folder of links into "t".
    const std::string own = MakeFolder(work + "own", fs::perms::owner_all);
    MakeFolder(work + "t", fs::perms::all | fs::perms::sticky_bit);
    MakeFolder(work + "r", fs::perms::owner_all);
    for (const char* theirs : {"nb", "dl"})
    {
        fs::create_directory_symlink(std::string(theirs) == "nb" ? own : work + "gone", work + "t/" + theirs);
        ASSERT_EQ(::lchown((work + "t/" + theirs).c_str(), 65534, 65534), 0);
    }
    fs::create_directory_symlink(own, work + "t/mine");
    for (const char* name : {"w2", "w 2"})
        fs::create_directory_symlink("../t/nb", work + "r/" + name);
    for (const char* name : {"own", "own 2"})
        fs::create_directory_symlink("../t/mine", work + "r/" + name);
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.workDirectory = work + c.folder;
    settings.scriptText = "touch '" + work + "script.ran'{QV_EOL}echo \"1\"{QV_EOL}echo \"Ran\"{QV_EOL}";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    if (!c.refusal)
    {
        EXPECT_TRUE(session.CheckLogon());
        EXPECT_EQ(session.status, 1);
        EXPECT_EQ(session.message, "Ran\n");
        EXPECT_TRUE(fs::exists(work + "script.ran"));
        return;
    }
    EXPECT_FALSE(session.CheckLogon());
    {
        std::lock_guard<std::mutex> lock(logLock);
        ASSERT_FALSE(logged.empty());
        const std::string folder = settings.workDirectory.substr(0, settings.workDirectory.size() - 1);
        const std::string refusal =
            "The folder " + folder + " on the host is not safe for the run's files: " + c.refusal(work) + ".";
        EXPECT_EQ(logged.back(), std::make_pair(2, refusal));
    }
    EXPECT_FALSE(session.auditRead);
    EXPECT_FALSE(fs::exists(work + "script.ran"));
    EXPECT_TRUE(fs::is_empty(own));
    EXPECT_FALSE(fs::exists(work + "t/missing"));
    EXPECT_FALSE(fs::exists(work + "gone"));
    ExpectNoClientLeft();
}

INSTANTIATE_TEST_SUITE_P(Shells, UnixHostSessionPathTest,
                         testing::Combine(testing::ValuesIn(HostShells), testing::ValuesIn(HostPathCases)),
                         [](const testing::TestParamInfo<UnixHostSessionPathTest::ParamType>& info) {
                             return std::string(ShellName(std::get<0>(info.param))) + "_"
                                    + std::get<1>(info.param).name;
                         });

// A run stopped while its host script waits (yvd's stop kills the client's process group): the script's
// processes on the host end with the session, its sleep too, and its files go, under either interactive shell.
// The script would write its mark once the test's trigger comes, which is made only when none of them is left.
class UnixHostSessionStopTest : public SessionFixture, public testing::WithParamInterface<LoopbackSshd::Shell>
{
};

TEST_P(UnixHostSessionStopTest, AStoppedSessionEndsTheScriptOnTheHostAndRemovesItsFiles)
{
    sshd.UseRemoteShell(GetParam());
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.scriptText = "echo $$ > '" + work + "started'{QV_EOL}echo \"1\"{QV_EOL}while [ ! -e '" + work
                          + "trigger' ]; do sleep 1; done{QV_EOL}touch '" + work + "marker'{QV_EOL}";
    std::optional<UnixHostSession> session;
    session.emplace(settings, Log(), nullptr);
    ASSERT_TRUE(session->Start());
    ASSERT_TRUE(WaitUntil([&] { return ReadAll(work + "started").find('\n') != std::string::npos; }));
    const pid_t script = std::atoi(ReadAll(work + "started").c_str());
    ASSERT_GT(script, 0);
    EXPECT_THAT(ProcessesOfGroup(script), testing::Not(testing::IsEmpty()));

    session.reset();

    EXPECT_TRUE(WaitUntil([&] { return ProcessesOfGroup(script).empty(); })) << ProcessesOfGroup(script).front();
    WriteAll(work + "trigger", "");
    for (const char* extension : {".sh", ".aud", ".err"})
    {
        EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(work + "zmx_12_34" + extension); })) << extension;
    }
    EXPECT_FALSE(std::filesystem::exists(work + "marker"));
    ExpectNoClientLeft();
    // What a failed test left running.
    ::kill(-script, SIGKILL);
}

// Stopped while the script is still being written (its files are made, it has not started): the files go all the
// same. The script is long enough that its writing outlasts the stop, and it would leave a mark if it ran.
TEST_P(UnixHostSessionStopTest, AStopBeforeTheScriptStartsRemovesItsFiles)
{
    sshd.UseRemoteShell(GetParam());
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.scriptText = "touch '" + work + "started'{QV_EOL}";
    for (int line = 0; line < 2000; ++line)
    {
        settings.scriptText += ":{QV_EOL}";
    }
    settings.scriptText += "echo \"1\"{QV_EOL}";
    std::optional<UnixHostSession> session;
    session.emplace(settings, Log(), nullptr);
    ASSERT_TRUE(session->Start());
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(work + "zmx_12_34.sh"); }));

    session.reset();

    for (const char* extension : {".sh", ".aud", ".err"})
    {
        EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(work + "zmx_12_34" + extension); })) << extension;
    }
    EXPECT_FALSE(std::filesystem::exists(work + "started"));
    ExpectNoClientLeft();
}

INSTANTIATE_TEST_SUITE_P(Shells, UnixHostSessionStopTest, testing::ValuesIn(HostShells),
                         [](const testing::TestParamInfo<LoopbackSshd::Shell>& info) {
                             return std::string(ShellName(info.param));
                         });

// A value that a line sent to the host cannot hold ends the session before its client starts, naming the
// connection and the field, never the value.
TEST_F(UnixHostSessionTest, ValuesNoSessionLineCanHoldAreRefusedBeforeTheClientStarts)
{
    const std::string client = sshd.dir + "/recording-client";
    WriteAll(client, "#!/bin/sh\ntouch " + sshd.dir + "/client-started\nexec ssh \"$@\"\n");
    std::filesystem::permissions(client, std::filesystem::perms::owner_all);
    struct Case
    {
        UnixSessionMode mode;
        std::function<void(UnixSessionSettings&)> change;
        std::string message;
    };
    const std::string lineEnd = "holds a line end or another control character, which a line sent to the host "
                                "cannot hold; no session is started.";
    const Case cases[] = {
        {UnixSessionMode::Script, [&](UnixSessionSettings& s) { s.workDirectory = work + "w\ntouch EXIT/"; },
         "The work folder of connection LoopHost " + lineEnd},
        {UnixSessionMode::Script, [&](UnixSessionSettings& s) { s.workDirectory = work + "w{QV_EOL}x/"; },
         "The work folder of connection LoopHost holds \"{QV_EOL}\", which the session sends as a line end; no "
         "session is started."},
        {UnixSessionMode::DataRead, [&](UnixSessionSettings& s) { s.hostFile = work + "in\x03.dat"; },
         "The host file of connection LoopHost " + lineEnd},
        {UnixSessionMode::Script,
         [](UnixSessionSettings& s) {
             s.loginPrompt = "login:";
             s.user = "u\rid";
         },
         "The user of connection LoopHost " + lineEnd},
        {UnixSessionMode::Script,
         [](UnixSessionSettings& s) {
             s.passwordPrompt = "Password:";
             s.password = "Secret9\nrm -rf ~";
         },
         "The password of connection LoopHost " + lineEnd},
        {UnixSessionMode::GreenplumExport,
         [&](UnixSessionSettings& s) { s.exportSettings.auditFile = work + "exp\n.aud"; },
         "The export audit file of connection LoopHost " + lineEnd},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        UnixSessionSettings settings = Settings(c.mode);
        settings.command.front() = client;
        c.change(settings);
        UnixHostSession session(settings, Log(), nullptr);
        EXPECT_FALSE(session.Start());
        EXPECT_TRUE(session.WaitForLogon());
        EXPECT_FALSE(session.CheckLogon());
        EXPECT_TRUE(Logged(c.message));
    }
    EXPECT_FALSE(std::filesystem::exists(sshd.dir + "/client-started"));
    EXPECT_FALSE(Logged("Secret9"));
}

TEST_F(UnixHostSessionTest, DataReadBringsEveryByteUnchanged)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += "a|b\r\nc|d\n$~~ #COUNT 5\n#DATA\n\x04\x03 tail";
    for (int i = 0; i < 3000; ++i)
        bytes += "row " + std::to_string(i) + "|value\r\n";
    WriteAll(work + "source file.dat", bytes);

    UnixSessionSettings settings = Settings(UnixSessionMode::DataRead);
    settings.hostFile = work + "source file.dat";
    const std::string local = work + "local.dat";
    DataFileWriter data;
    ASSERT_TRUE(data.Open(local.c_str(), DataFileEncoding::Utf8NoBom));
    UnixHostSession session(settings, Log(), &data);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_TRUE(session.CheckLogon());
    ASSERT_TRUE(data.Close());
    EXPECT_TRUE(session.dataComplete) << session.dataError;
    EXPECT_TRUE(session.hostDataReceived);
    EXPECT_EQ(session.bytesReceived, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(ReadAll(local), bytes);
    EXPECT_EQ(session.rowsRead, static_cast<int64_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    ExpectNoClientLeft();
}

// No Hadoop client exists here: a stand-in "hadoop" first on the host's PATH prints the file that "fs -cat"
// names, as the client would, and records how it was called.
TEST_F(UnixHostSessionTest, HadoopDataReadGoesThroughTheFileSystemClient)
{
    const std::string bin = sshd.dir + "/hadoop-bin";
    std::filesystem::create_directories(bin);
    WriteAll(bin + "/hadoop",
             "#!/bin/sh\nprintf '%s|' \"$@\" >> " + sshd.dir + "/hadoop.calls\nprintf '\\n' >> " + sshd.dir
                 + "/hadoop.calls\n[ \"$1 $2\" = 'fs -cat' ] || exit 2\nshift 2\nexec cat -- \"$@\"\n");
    std::filesystem::permissions(bin + "/hadoop", std::filesystem::perms::owner_all);
    sshd.PrependRemotePath(bin);
    const std::string bytes = "id|name\r\n1|O'Neil $(x)\r\n2|\x01\xff end";
    WriteAll(work + "hdfs part.dat", bytes);

    UnixSessionSettings settings = Settings(UnixSessionMode::DataRead);
    settings.hostFile = work + "hdfs part.dat";
    settings.sourceOnHadoop = true;
    const std::string local = work + "local.dat";
    DataFileWriter data;
    ASSERT_TRUE(data.Open(local.c_str(), DataFileEncoding::Utf8NoBom));
    UnixHostSession session(settings, Log(), &data);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_TRUE(session.CheckLogon()) << session.dataError;
    ASSERT_TRUE(data.Close());
    EXPECT_EQ(ReadAll(local), bytes);
    EXPECT_EQ(session.rowsRead, 2);
    // Once for the data, once for the host's byte count; the file name arrives as one argument.
    const std::string call = "fs|-cat|" + work + "hdfs part.dat|\n";
    EXPECT_EQ(ReadAll(sshd.dir + "/hadoop.calls"), call + call);
    ExpectNoClientLeft();
}

TEST_F(UnixHostSessionTest, AMissingHostFileBringsNoData)
{
    UnixSessionSettings settings = Settings(UnixSessionMode::DataRead);
    settings.hostFile = work + "missing.dat";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_TRUE(session.CheckLogon());
    EXPECT_FALSE(session.hostDataReceived);
    EXPECT_EQ(session.bytesReceived, 0);
}

TEST_F(UnixHostSessionTest, AChangedHostKeyIsRefused)
{
    sshd.ReplaceKnownHostKey();
    UnixHostSession session(Settings(UnixSessionMode::Script), Log(), nullptr);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(session.Start());
    EXPECT_FALSE(session.WaitForLogon());
    EXPECT_FALSE(session.CheckLogon());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
    EXPECT_EQ(session.LogonState(), -1);
    EXPECT_TRUE(Logged("ERROR: The server's host key is not recognized."));
    ExpectNoClientLeft();
}

// A client that ends as soon as it has complained about the host key: the session is refused whether the
// client's end or its complaint is seen first.
TEST_F(UnixHostSessionTest, AHostKeyComplaintOfAClientThatHasEndedIsRefused)
{
    const std::string client = sshd.dir + "/refusing-client";
    WriteAll(client, "#!/bin/sh\necho 'Host key verification failed.' >&2\nexit 255\n");
    std::filesystem::permissions(client, std::filesystem::perms::owner_all);
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.command = {client};
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    // The client has ended and its complaint has been read before the session is waited for.
    ASSERT_TRUE(
        WaitUntil([&] { return session.LogonState() == SshHostKeyUnknown && ProcessesHolding(client).empty(); }));
    EXPECT_FALSE(session.WaitForLogon());
    EXPECT_FALSE(session.CheckLogon());
    EXPECT_TRUE(Logged("ERROR: The server's host key is not recognized."));
}

TEST_F(UnixHostSessionTest, AnUnreachableHostFailsTheLogon)
{
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    // Nothing listens on port 1.
    settings.command = {"ssh", "-F", sshd.dir + "/ssh_config", "-p", "1", sshd.user + "@127.0.0.1"};
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    session.WaitForLogon();
    EXPECT_FALSE(session.CheckLogon());
    EXPECT_TRUE(Logged("ERROR: Failed to logon to host."));
    ExpectNoClientLeft();
}

// A client that never shows a prompt: the logon time-out kills it. Its password reaches it only through the
// helper and its environment, never its arguments.
TEST_F(UnixHostSessionTest, ALogonTimeOutKillsTheClientAndThePasswordStaysOffArguments)
{
    const std::string client = sshd.dir + "/silent-client";
    WriteAll(client, "#!/bin/sh\n\"$SSH_ASKPASS\" 'password:' > " + sshd.dir + "/askpass.out\nexec sleep 600\n");
    std::filesystem::permissions(client, std::filesystem::perms::owner_all);
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.command = {client, "host"};
    settings.password = "Sup3r'Secret$(x)";
    // Long enough for the client to ask for its password on a busy machine.
    settings.logonTimeout = 6s;
    UnixHostSession session(settings, Log(), nullptr);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(session.Start());
    for (int i = 0; i < 500 && ReadAll(sshd.dir + "/askpass.out").empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ProcessesHolding(settings.password).empty());
    EXPECT_FALSE(session.WaitForLogon());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 12s);
    EXPECT_FALSE(session.CheckLogon());
    EXPECT_TRUE(Logged("ERROR: Timeout on logon to host"));
    EXPECT_EQ(ReadAll(sshd.dir + "/askpass.out"), settings.password + "\n");
    EXPECT_TRUE(ProcessesHolding(client).empty());
}

// The clean-up of ended runs takes only the password helpers as a session names them: the id as written, "-"
// and 20 digits.
TEST(UnixHostHelpers, OnlyPasswordHelpersNamedAsWrittenGo)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("askpass-names-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string prefix = "yvd-askpass-" + std::to_string(child) + "-";
    const std::string digits = "01234567890123456789";
    const struct
    {
        std::string name;
        bool removed;
    } cases[] = {
        {prefix + digits, true},
        {prefix + "777.keep", false},
        {prefix + "1414-extra", false},
        {prefix + digits + ".keep", false},
        {prefix + digits + "-extra", false},
        {prefix + digits + " ", false},
        {prefix + " " + digits.substr(1), false},
        {prefix + digits.substr(1), false},
        {prefix + digits + "0", false},
        {prefix + "a" + digits.substr(1), false},
        {"yvd-askpass-0" + std::to_string(child) + "-" + digits, false},
        {"yvd-askpass- " + std::to_string(child) + "-" + digits, false},
    };
    for (const auto& c : cases)
        WriteAll((folder / c.name).string(), "x");
    const char* saved = std::getenv("TMPDIR");
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("TMPDIR", folder.c_str(), 1);

    UnixHostSession::RemoveHelpersOfEndedRuns();

    previous ? ::setenv("TMPDIR", previous->c_str(), 1) : ::unsetenv("TMPDIR");
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    std::filesystem::remove_all(folder);
}

// A TMPDIR that names no usable folder leaves the password helper to /tmp, named as a later run's clean-up
// expects it.
TEST_F(UnixHostSessionTest, AnUnusableTmpdirLeavesThePasswordHelperToTmp)
{
    const std::string client = sshd.dir + "/asking-client";
    WriteAll(client, "#!/bin/sh\nprintf '%s\\n' \"$SSH_ASKPASS\" > " + sshd.dir + "/askpass.path\n\"$SSH_ASKPASS\" > "
                         + sshd.dir + "/askpass.out\nexec sleep 600\n");
    std::filesystem::permissions(client, std::filesystem::perms::owner_all);
    const std::string plainFile = sshd.dir + "/plain-file";
    WriteAll(plainFile, "x");
    const std::optional<std::string> saved =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
    for (const std::string tmpdir : {"/nonexistent", "", "relative", plainFile.c_str()})
    {
        SCOPED_TRACE(tmpdir);
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
        std::filesystem::remove(sshd.dir + "/askpass.out");
        UnixSessionSettings settings = Settings(UnixSessionMode::Script);
        settings.command = {client, "host"};
        settings.password = "Pw;'x";
        {
            UnixHostSession session(settings, Log(), nullptr);
            ASSERT_TRUE(session.Start());
            WaitUntil([&] { return !ReadAll(sshd.dir + "/askpass.out").empty(); });
            EXPECT_EQ(ReadAll(sshd.dir + "/askpass.out"), settings.password + "\n");
            EXPECT_THAT(ReadAll(sshd.dir + "/askpass.path"),
                        testing::MatchesRegex("/tmp/yvd-askpass-" + std::to_string(::getpid()) + "-[0-9]{20}\n"));
        }
        const std::string helper = ReadAll(sshd.dir + "/askpass.path");
        EXPECT_FALSE(std::filesystem::exists(helper.substr(0, helper.find('\n'))));
    }
    saved ? ::setenv("TMPDIR", saved->c_str(), 1) : ::unsetenv("TMPDIR");
}

// A real client with a password: it is neither in the client's arguments nor in a file on the host.
TEST_F(UnixHostSessionTest, APasswordIsInNoArgumentAndNoHostFile)
{
    UnixSessionSettings settings = Settings(UnixSessionMode::Script);
    settings.password = "NoOneMaySeeThis42";
    settings.environment.push_back({"TGT_PWD", settings.password.c_str(), true, true});
    settings.scriptText = "echo \"1\"{QV_EOL}echo \"ok\"{QV_EOL}sleep 1{QV_EOL}";
    UnixHostSession session(settings, Log(), nullptr);
    ASSERT_TRUE(session.Start());
    std::vector<std::string> holders;
    for (int i = 0; i < 20 && session.LogonState() < 5; ++i)
    {
        const auto found = ProcessesHolding(settings.password);
        holders.insert(holders.end(), found.begin(), found.end());
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(session.WaitForLogon());
    EXPECT_TRUE(session.CheckLogon());
    EXPECT_TRUE(holders.empty()) << holders.front();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work))
        EXPECT_EQ(ReadAll(entry.path()).find(settings.password), std::string::npos) << entry.path();
}
} // namespace
