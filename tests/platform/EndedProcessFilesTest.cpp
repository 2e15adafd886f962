// Files that processes name with their own id: those of ended processes go, and nothing else.
#include "platform/EndedProcessFiles.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Quorvelant::Platform::ProcessFileName;
using Quorvelant::Platform::RemoveFilesOfEndedProcesses;

namespace
{
// The id of a process that has ended.
pid_t EndedProcessId()
{
    // The child exits at once and is reaped, so the returned id is one of a process that has
    // ended.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(EndedProcessFiles, OnlyRegularFilesOfThisUserNamedForAnEndedProcessGo)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ended-files-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string ended = std::to_string(EndedProcessId());
    // The target of the planted link; its contents are checked at the end to show that the link
    // was not followed.
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "keep";

    enum Kind
    {
        File,
        Link,
        Folder,
        OtherUsersFile,
    };
    struct Case
    {
        std::string name;
        Kind kind;
        bool removed;
    };
    // The writer's rest: two digits.
    const auto twoDigits = [](std::string_view rest) {
        // The check on what follows the process id and its dash: exactly two decimal digits, so
        // "1", "123" and "1a" fail.
        return rest.size() == 2 && rest.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Only the first case goes: a regular file whose id is an ended process's id, in its plain
    // decimal form, with a valid rest. A leading zero, plus sign or space before the id, or
    // another prefix, keeps the file.
    std::vector<Case> cases = {
        {"yvd-x-" + ended + "-01", File, true},
        // This process's own file, named as its writer names it.
        {ProcessFileName("yvd-x-", "01"), File, false},
        {"yvd-x-" + ended + "-02", Link, false},
        {"yvd-x-" + ended + "-03", Folder, false},
        // Names the writer never makes.
        {"yvd-x-" + ended, File, false},
        {"yvd-x-" + ended + "-", File, false},
        {"yvd-x-" + ended + "-1", File, false},
        {"yvd-x-" + ended + "-123", File, false},
        {"yvd-x-" + ended + "-1a", File, false},
        {"yvd-x-" + ended + "-01.keep", File, false},
        {"yvd-x-" + ended + "-01-extra", File, false},
        {"yvd-x-" + ended + "-0 1", File, false},
        {"yvd-x-" + ended + "- 01", File, false},
        {"yvd-x-0" + ended + "-01", File, false},
        {"yvd-x-+" + ended + "-01", File, false},
        {"yvd-x- " + ended + "-01", File, false},
        {"yvd-x-" + ended + "x-01", File, false},
        {"yvd-x--01", File, false},
        {"yvd-x-0-01", File, false},
        {"yvd-y-" + ended + "-01", File, false},
        {"other-yvd-x-" + ended + "-01", File, false},
    };
    // Only root can give a file to another user.
    if (::geteuid() == 0)
        cases.push_back({"yvd-x-" + ended + "-04", OtherUsersFile, false});
    for (const Case& c : cases)
    {
        const std::filesystem::path path = folder / c.name;
        switch (c.kind)
        {
        case Link: std::filesystem::create_symlink(victim, path); break;
        case Folder: std::filesystem::create_directory(path); break;
        case File:
        case OtherUsersFile: std::ofstream(path) << "x"; break;
        }
        if (c.kind == OtherUsersFile)
        {
            // Changing a file's owner to another user needs root, hence the geteuid check above.
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
    }

    // The prefix is "yvd-x-", so "yvd-y-" files and names with something before the prefix do not
    // match.
    RemoveFilesOfEndedProcesses(folder.string(), "yvd-x-", twoDigits);

    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(folder / c.name)), !c.removed) << c.name;
    // The victim still reads "keep", so no link was written through or removed along with its
    // target.
    std::ifstream kept(victim);
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    std::filesystem::remove_all(folder);
}
} // namespace
