// Black-box runs of yvd against the fixture repository: the repository connection and the object look-up.
#include "YvdProcess.h"

#include "platform/Environment.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace
{
// Each test writes its run's files under a folder that TestOutputFolder builds from the "lookup-"
// prefix.
std::filesystem::path OutputFolder()
{
    return TestOutputFolder("lookup-");
}
} // namespace

TEST(ObjectLookupRunRepositoryTest, AKnownNameIsFound)
{
    RequireTestServers();
    TestRepository repository("run_found");
    // Load_Customer is looked up in the fixture repository with the Extract action. Success means
    // exit code 0, the second connection message, and no look-up failure text.
    const YvdOutput run = RunYvd(RunArguments(repository.DataSource(), "Load_Customer", "Extract"), OutputFolder());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Connected (2)...\r\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("Unable to locate")));
}

TEST(ObjectLookupRunRepositoryTest, AnUnknownNameFailsWithTheReadersLastStatement)
{
    RequireTestServers();
    TestRepository repository("run_lookup");
    // The key on the command line is not used: the look-up is by name only.
    std::vector<std::string> arguments = RunArguments(repository.DataSource(), "no_such_table", "Load");
    // Index 13 of the RunArguments vector is set to 100. The expectations below name only the
    // object, so this key leaves them unchanged.
    arguments[13] = "100";

    const YvdOutput run = RunYvd(arguments, OutputFolder());
    EXPECT_EQ(run.exitCode, 0);
    // A failed look-up still exits with 0. The failure is the -2 on the first output line,
    // followed by the look-up statement the reader ran last.
    EXPECT_THAT(run.out, StartsWith("-2\r\nSELECT oo_obj_key, oo_name, oo_type_key"));
    EXPECT_THAT(run.out, HasSubstr("Connected (2)...\r\n"));
    EXPECT_THAT(run.out, HasSubstr("\r\nUnable to locate the object no_such_table\r\nSELECT oo_obj_key, oo_name,"));
    // The name is upper-cased into the statement to match UPPER(oo_name): no_such_table becomes
    // 'NO_SUCH_TABLE'.
    EXPECT_THAT(run.out, HasSubstr("WHERE UPPER(oo_name) = 'NO_SUCH_TABLE' ;\r\n"));
    // No output may carry the repository password's text.
    EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
}

TEST(ObjectLookupRunRepositoryTest, AnUnreachableRepositoryFailsWithTheConnectionError)
{
    RequireTestServers();
    // A data source whose server does not listen, beside the test servers' ones.
    const std::filesystem::path folder = OutputFolder();
    std::filesystem::create_directories(folder);
    // Nothing listens on port 1 at the loopback address. The driver manager therefore knows this
    // data source, but connecting to it fails.
    std::ofstream(folder / "odbc.ini") << "[yvd_dead_repository]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\n"
                                          "Port=1\nDatabase=yvdrepo\n";
    // ODBCINI makes the driver manager read this file for the run's data sources, alongside the
    // test servers' ones.
    Quorvelant::Platform::SetEnv("ODBCINI", (folder / "odbc.ini").string());

    // IM002 is the ODBC state for a data source name that is not found, and 08001 for a connection
    // that could not be made. Each must be the first text after the -2.
    const struct
    {
        const char* dataSource;
        const char* error;
    } cases[] = {
        {"yvd_no_such_repository", "-2\r\nODBC Connection Error. IM002. "},
        {"yvd_dead_repository", "-2\r\nODBC Connection Error. 08001. "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dataSource);
        const YvdOutput run = RunYvd(RunArguments(c.dataSource, "load_customer", "Extract"), folder);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.out, StartsWith(c.error));
        EXPECT_THAT(run.out, HasSubstr(std::string("Connecting to ") + c.dataSource
                                       + " as user postgres\r\nODBC Connection Error. "));
        // Neither case may report the first connection as made.
        EXPECT_THAT(run.out, Not(HasSubstr("Connected (1)")));
        EXPECT_THAT(run.out, Not(HasSubstr("s3cret")));
    }
}
