#include "loader/SshArguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;

// The command line is split before its tokens are replaced: a value stays inside its one argument, however it
// looks, and one that would make an argument begin with "-" or hold a control character is refused.
TEST(SshArguments, EachValueStaysInsideTheArgumentItWasWrittenIn)
{
    struct Case
    {
        const char* line;
        const char* user;
        std::vector<std::string> arguments;
        const char* refusal;
    };
    const Case cases[] = {
        {"ssh -F \"/my cfg/ssh_config\"\t-p 22 $USER$@$HOST$",
         "deploy",
         {"ssh", "-F", "/my cfg/ssh_config", "-p", "22", "deploy@dw1"},
         nullptr},
        {"ssh -l $USER$ $HOST$", "qa -oProxyCommand=/x", {"ssh", "-l", "qa -oProxyCommand=/x", "dw1"}, nullptr},
        {"ssh -l $USER$ $HOST$", "qa\" \"-oProxyCommand=/x", {"ssh", "-l", "qa\" \"-oProxyCommand=/x", "dw1"}, nullptr},
        {"ssh -l $USER$ $HOST$", "", {"ssh", "-l", "", "dw1"}, nullptr},
        // An option as written takes the value into its own word.
        {"ssh -l$USER$ $HOST$", "-x", {"ssh", "-l-x", "dw1"}, nullptr},
        {"ssh -l $USER$ $HOST$", "-oProxyCommand=/x", {}, "its argument $USER$ begin with \"-\""},
        {"ssh $USER$@$HOST$", "-oProxyCommand=/x qa", {}, "its argument $USER$@$HOST$ begin with \"-\""},
        {"ssh -l $USER$ $HOST$", "qa\t-oProxyCommand=/x", {}, "its argument $USER$ hold a control character"},
        {"ssh -l $USER$ $HOST$", "qa\n", {}, "its argument $USER$ hold a control character"},
    };
    for (const Case& c : cases)
    {
        const auto replace = [&](CString& word) {
            word.Replace("$USER$", c.user);
            word.Replace("$HOST$", "dw1");
            return true;
        };
        std::vector<std::string> arguments;
        CString refusal;
        const bool built = BuildSshArguments(c.line, replace, arguments, refusal);
        if (c.refusal == nullptr)
        {
            EXPECT_TRUE(built) << c.line << " / " << c.user << ": " << refusal.GetString();
            EXPECT_EQ(arguments, c.arguments) << c.line << " / " << c.user;
            continue;
        }
        EXPECT_FALSE(built) << c.line << " / " << c.user;
        EXPECT_THAT(refusal.GetString(), HasSubstr(c.refusal));
        EXPECT_THAT(refusal.GetString(), Not(HasSubstr("ProxyCommand")));
    }
}

TEST(SshArguments, AFailedReplacementLeavesItsOwnMessage)
{
    std::vector<std::string> arguments;
    CString refusal;
    EXPECT_FALSE(BuildSshArguments(
        "ssh $Pdest$", [](CString&) { return false; }, arguments, refusal));
    EXPECT_TRUE(refusal.IsEmpty());
}
