// The file-action command: connection tokens become environment references that the real shell expands as
// data in every quoting context; file-name tokens are expanded.
#include "loader/FileActionCommand.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs the command with /bin/sh -c in a child that sees only the given environment plus a fixed
// PATH, and returns what it wrote to stdout. Output is read until ReadOutput returns a negative
// count, then the child is waited for.
std::string RunInShell(const CString& command, const std::vector<std::string>& environment)
{
    Quorvelant::Platform::ChildProcessOptions options;
    options.arguments = {"/bin/sh", "-c", command.str()};
    options.environment = environment;
    options.environment->push_back("PATH=/usr/bin:/bin");
    options.pipeStdout = true;
    Quorvelant::Platform::ChildProcess child = Quorvelant::Platform::ChildProcess::Start(options);
    std::string output;
    char buffer[4096];
    bool fromStderr = false;
    for (long count; (count = child.ReadOutput(buffer, sizeof buffer, 5000, fromStderr)) >= 0;)
        output.append(buffer, static_cast<size_t>(count));
    child.Wait();
    return output;
}

TEST(FileActionCommand, TokensArriveAsDataInEveryQuotingContext)
{
    // The text mixes quotes, command substitutions, a variable and a backslash. If the shell
    // expanded any of it, the printed value would differ from the text.
    const std::string hostile = "pw'\"$(touch /tmp/yvd-pwned)`id`;$HOME \\ end";
    const auto environment = FileActionCommand::Environment("db host", "u'ser", hostile.c_str());
    struct Case
    {
        const char* action;
        std::string output;
    };
    // $SEQUENCE$ becomes the 42 passed to Build, and an unknown name such as $OTHER$ stays
    // literal, even inside single quotes.
    const Case cases[] = {
        {"printf '%s|' $PASSWORD$ $HOST$", hostile + "|db host|"},
        {"printf '%s|' \"p=$PASSWORD$ u=$USERNAME$\"", "p=" + hostile + " u=u'ser|"},
        {"printf '%s|' 'p=$PASSWORD$ h=$HOST$'", "p=" + hostile + " h=db host|"},
        {"printf '%s|' \\'$USERNAME$ \"a\\\"$HOST$\"", "'u'ser|a\"db host|"},
        {"printf '%s|' x$xPASSWORDx$ '$OTHER$'", "xx" + hostile + "x|$OTHER$|"},
        {"printf '%s|' f_$SEQUENCE$.dat", "f_42.dat|"},
    };
    for (const Case& c : cases)
    {
        const CString command = FileActionCommand::Build(c.action, 42);
        // The password is never an argument of Build, so the command can only refer to it. The
        // output check shows that the shell substitutes it as data.
        EXPECT_EQ(command.Find(hostile.c_str()), -1) << command.str();
        EXPECT_EQ(RunInShell(command, environment), c.output) << c.action << "\n" << command.str();
    }
}

TEST(FileActionCommand, ThePasswordIsMaskedInLoggedText)
{
    // Each occurrence becomes eight asterisks, whatever the password's length, and an empty
    // password leaves the text unchanged.
    EXPECT_EQ(FileActionCommand::MaskPassword("login s3cr and s3cr", "s3cr"), "login ******** and ********");
    EXPECT_EQ(FileActionCommand::MaskPassword("no secret here", ""), "no secret here");
}
} // namespace
