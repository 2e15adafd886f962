/*
 * Provides the shared fixture for the parameterised database tests. SetUp fails early unless the
 * test servers' environment variable is set. It then initialises the process locale, opens an
 * environment with a pool of four, connects to the parameter's data source, creates one statement
 * and drops any leftover test table. TearDown drops the table again. Table derives the table's
 * name from the running test, and Run executes SQL on the fixture's statement.
 */
#include "DatabaseTest.h"

#include "platform/Environment.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ExceptionBase.h"

#include <cctype>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;

// Lets googletest print a parameter by its name instead of its raw bytes.
void PrintTo(const DatabaseTarget& target, std::ostream* out)
{
    *out << target.name;
}

void RequireTestServers()
{
    // GTEST_FAIL returns only from this function, so SetUp checks HasFatalFailure afterwards.
    if (!Platform::GetEnv("YVD_TEST_PGPORT"))
        GTEST_FAIL() << "YVD_TEST_PGPORT is not set: run the tests through tools/run-tests.sh, or source "
                        "tools/test-env.sh in the shell that runs them";
}

void DatabaseTest::SetUp()
{
    RequireTestServers();
    if (HasFatalFailure())
        return;
    // As the executable does at start-up: drivers convert text with the process locale.
    Platform::InitialiseProcessLocale();
    const DatabaseTarget& target = GetParam();
    environment = MakeEnvironment(4);
    connection = environment->Connect(target.dsn, target.user, target.password, Architecture64);
    statement = connection->CreateStatement();
    Run(L"DROP TABLE IF EXISTS " + Table());
}

void DatabaseTest::TearDown()
{
    // A null statement means SetUp stopped early, and there is no table to drop.
    if (!statement)
        return;
    // A failing drop is recorded as a test failure rather than thrown out of TearDown.
    try
    {
        Run(L"DROP TABLE IF EXISTS " + Table());
    }
    catch (const ExceptionBase& error)
    {
        ADD_FAILURE() << "clean-up failed: " << error.what();
    }
}

const std::wstring& DatabaseTest::Table()
{
    if (table.empty())
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name ends in '/' and a parameter suffix, which is cut off before
        // the rest is lowercased. For example, "ChangesThatTouchNoRowAreNotErrors/1" gives
        // rdbms_changesthattouchnorowarenoterrors, cached after the first call.
        name = name.substr(0, name.find('/'));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        table = L"rdbms_" + Platform::Utf8ToWide(name);
    }
    return table;
}

StatementResult DatabaseTest::Run(const std::wstring& sql)
{
    return statement->Execute(sql);
}
