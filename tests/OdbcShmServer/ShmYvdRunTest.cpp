// yvd started as a scheduler starts it, without naming the repository's architecture: the default "32"
// takes the repository connections through the helper beside it.

#include "tests/acceptance/YvdProcess.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using ::testing::HasSubstr;
using ::testing::Not;

TEST(ShmYvdRun, TheDefaultArchitectureReachesTheRepositoryThroughTheHelper)
{
    RequireTestServers();
    TestRepository repository("shm_default_arch");
    std::vector<std::string> arguments = RunArguments(repository.DataSource(), "Load_Customer", "Extract");
    const auto architecture = std::find(arguments.begin(), arguments.end(), "--meta-dsn-arch");
    ASSERT_NE(architecture, arguments.end());
    arguments.erase(architecture, architecture + 2);

    const auto folder =
        std::filesystem::path(std::getenv("YVD_TEST_DIR") ? std::getenv("YVD_TEST_DIR") : "/tmp") / "shm-default-arch";
    const YvdOutput run = RunYvd(arguments, folder);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Connected (2)...\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("Unable to locate")));
    EXPECT_THAT(run.out, Not(HasSubstr("Pw-s3cret")));
    EXPECT_THAT(run.err, Not(HasSubstr("QvOdbcShmServer")));
}
