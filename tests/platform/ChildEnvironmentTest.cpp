// A child's environment: this process's variables less those left out, then the child's own.
#include "platform/ChildEnvironment.h"
#include "platform/ChildProcess.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace
{
// This test's variables, set in order and removed again.
class TestVariables
{
public:
    // Each variable is set with overwrite on, and its name is kept for the destructor.
    explicit TestVariables(const std::vector<std::pair<std::string, std::string>>& variables)
    {
        for (const auto& [name, value] : variables)
        {
            ::setenv(name.c_str(), value.c_str(), 1);
            names.push_back(name);
        }
    }
    // Unsetting here removes the variables even when the test returns early.
    ~TestVariables()
    {
        for (const std::string& name : names)
            ::unsetenv(name.c_str());
    }
    // Copies are refused so each name is unset only once.
    TestVariables(const TestVariables&) = delete;
    TestVariables& operator=(const TestVariables&) = delete;

private:
    std::vector<std::string> names;
};

// The "YVD_CE_" entries of the environment a real child prints, in its order.
std::vector<std::string> ChildSees(const std::vector<std::string>& environment)
{
    // The child runs env, which prints one environment entry per line.
    Quorvelant::Platform::ChildProcessOptions options;
    options.arguments = {"env"};
    options.environment = environment;
    options.pipeStdout = true;
    Quorvelant::Platform::ChildProcess child = Quorvelant::Platform::ChildProcess::Start(options);
    std::string output;
    char buffer[4096];
    ssize_t got;
    // Stdout is read to its end before Wait, since waiting first could stall a child whose output
    // fills the pipe.
    while ((got = ::read(child.StdoutFd(), buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    EXPECT_EQ(child.Wait(), 0);
    std::vector<std::string> seen;
    std::istringstream lines(output);
    // Only this test's prefix is kept, as the rest of the environment is not under the test's
    // control.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("YVD_CE_"))
            seen.push_back(line);
    return seen;
}
} // namespace

TEST(ChildEnvironment, LeavesOutByNameOrPrefixAndAddsTheChildsOwnAtTheEnd)
{
    const TestVariables variables({{"YVD_CE_KEEP", "kept"},
                                   {"YVD_CE_SECRET", "old"},
                                   {"YVD_CE_SECRETS", "another variable"},
                                   {"YVD_CE_ACTION_HOST", "gone"},
                                   {"YVD_CE_ACTION_USER", "gone too"},
                                   {"YVD_CE_PASSWORD", "this process's"}});
    Quorvelant::Platform::ChildEnvironment environment;
    // Remove drops only the exact name, so YVD_CE_SECRETS stays.
    environment.Remove("YVD_CE_SECRET");
    // Both YVD_CE_ACTION_ entries go.
    environment.RemoveStartingWith("YVD_CE_ACTION_");
    // An added entry replaces the inherited one of the same name and comes at the end. In
    // YVD_CE_NEW only the first "=" separates name from value.
    environment.Add("YVD_CE_PASSWORD=the child's");
    environment.Add("YVD_CE_NEW=a=b");

    EXPECT_THAT(ChildSees(environment.Entries()), ElementsAre("YVD_CE_KEEP=kept", "YVD_CE_SECRETS=another variable",
                                                              "YVD_CE_PASSWORD=the child's", "YVD_CE_NEW=a=b"));
    // Entries only build the child's list; this process's own variables are left as they were.
    EXPECT_STREQ(std::getenv("YVD_CE_PASSWORD"), "this process's") << "the child's value stays the child's";
    EXPECT_STREQ(std::getenv("YVD_CE_SECRET"), "old");
}
