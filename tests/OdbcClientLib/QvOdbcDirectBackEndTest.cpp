/*
 * Tests QvOdbcDirectBackEnd, the architecture-1 back end, which loads a driver manager library and
 * an installer library and forwards interface calls to the driver manager. The first tests check
 * its architecture, its missing row limit, and the errors raised when a library cannot be loaded,
 * including that a failed load leaves nothing loaded. The database tests need the data sources of
 * tools/test-env.sh and drive a real SQLite connection through many interface methods, including
 * ones no front function uses.
 */
#include "OdbcClientLib/QvOdbcDirectBackEnd.h"
#include "tests/OdbcClientLib/OdbcBridgeFixture.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace Quorvelant::Testing
{
namespace
{
// A default-constructed back end loads its default libraries.
TEST(QvOdbcDirectBackEnd, ServesArchitectureOneWithoutRowLimit)
{
    QvOdbcDirectBackEnd backEnd;
    EXPECT_EQ(backEnd.GetArchitecture(), 1);
    // No row size limit for any column count.
    EXPECT_EQ(backEnd.GetMaxRowSize(500), std::nullopt);
}

// Runs in a fresh process, so that no earlier test has the driver manager loaded.
TEST(QvOdbcDirectBackEnd, AMissingInstallerLibraryLeavesNothingLoaded)
{
    // The threadsafe style re-executes the test binary for the child, so the child starts with no
    // library that an earlier test in this process loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            try
            {
                // The driver manager name is valid and only the installer is missing, so the
                // manager is loaded first and the constructor must unload it again before
                // throwing.
                QvOdbcDirectBackEnd backEnd(QvOdbcDirectBackEnd::DriverManagerLibrary, "libyvd_no_such_installer.so.2");
            }
            catch (const std::runtime_error& error)
            {
                std::fprintf(stderr, "%s\n", error.what());
                // RTLD_NOLOAD returns a handle only when the library is already loaded, so exit
                // code 3 means the manager was released; 2 means it stayed loaded and 1 means
                // nothing was thrown.
                const bool stillLoaded = ::dlopen(QvOdbcDirectBackEnd::DriverManagerLibrary, RTLD_NOW | RTLD_NOLOAD);
                std::exit(stillLoaded ? 2 : 3);
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(3), "^Error loading libyvd_no_such_installer.so.2: .*cannot open shared object");
}

TEST(QvOdbcDirectBackEnd, AMissingDriverManagerNamesTheLibrary)
{
    try
    {
        // With a single argument only the driver manager is named, and it is missing.
        QvOdbcDirectBackEnd backEnd("libyvd_no_such_manager.so.2");
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        // rfind at position 0 is a prefix test; the rest of the message is the system loader's
        // text, which varies.
        EXPECT_EQ(std::string(error.what()).rfind("Error loading libyvd_no_such_manager.so.2: ", 0), 0u)
            << error.what();
    }
}

// The connect texts are read only up to their terminating zero: each one ends right before an unreadable page.
TEST(QvOdbcDirectBackEndDatabaseTest, ConnectReadsTheTextsOnlyUpToTheirEnd)
{
    ASSERT_TRUE(TestServersAreUp());
    // One page of readable memory followed by one inaccessible page, so that reading past the end
    // of a text placed at the boundary faults.
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    void* mapping = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(mapping);
    ASSERT_EQ(::mprotect(bytes + page, page, PROT_NONE), 0);
    // Copies the text with its terminating zero so that the zero is the last unit before the
    // protected page; for "pw" the start is three SQLWCHAR units before the boundary, and one more
    // unit read would fault. Each call writes to the same tail, so only one text sits there at a
    // time.
    const auto atPageEnd = [&](const std::wstring& text) {
        const Platform::SqlWString units = W(text);
        auto* start = reinterpret_cast<SQLWCHAR*>(bytes + page) - (units.size() + 1);
        std::copy(units.c_str(), units.c_str() + units.size() + 1, start);
        return start;
    };

    QvOdbcDirectBackEnd backEnd;
    QvOdbcHandle environment = nullptr;
    QvOdbcHandle connection = nullptr;
    ASSERT_EQ(backEnd.AllocEnv(&environment), SQL_SUCCESS);
    ASSERT_EQ(backEnd.AllocConnect(environment, &connection), SQL_SUCCESS);
    const Platform::SqlWString dataSource = W(L"yvd_sqlite");
    // Only the user text sits at the boundary here; the next two calls move the data source and
    // then the password there.
    EXPECT_EQ(backEnd.ConnectW(connection, dataSource.c_str(), atPageEnd(L""), W(L"").c_str()), SQL_SUCCESS);
    EXPECT_EQ(backEnd.Disconnect(connection), SQL_SUCCESS);
    EXPECT_EQ(backEnd.ConnectW(connection, atPageEnd(L"yvd_sqlite"), W(L"").c_str(), W(L"").c_str()), SQL_SUCCESS);
    EXPECT_EQ(backEnd.Disconnect(connection), SQL_SUCCESS);
    EXPECT_EQ(backEnd.ConnectW(connection, dataSource.c_str(), W(L"").c_str(), atPageEnd(L"pw")), SQL_SUCCESS);
    EXPECT_EQ(backEnd.Disconnect(connection), SQL_SUCCESS);
    // Results are not checked here, as the connect texts are what this test is about.
    backEnd.FreeConnect(connection);
    backEnd.FreeEnv(environment);
    ::munmap(mapping, 2 * page);
}

// Slots that no front function reaches still go to the driver manager's entry point of their name.
TEST(QvOdbcDirectBackEndDatabaseTest, SlotsBeyondTheFrontFunctionsReachTheDriverManager)
{
    ASSERT_TRUE(TestServersAreUp());
    QvOdbcDirectBackEnd backEnd;
    QvOdbcHandle environment = nullptr;
    ASSERT_EQ(backEnd.AllocEnv(&environment), SQL_SUCCESS);

    std::vector<std::wstring> drivers;
    SQLWCHAR description[256] = {};
    SQLWCHAR attributes[1024] = {};
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    // Enumerates with SQL_FETCH_FIRST and then SQL_FETCH_NEXT until the answer is not SQL_SUCCESS,
    // so a truncated description (SQL_SUCCESS_WITH_INFO) would also end the loop.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;
         backEnd.DriversW(environment, direction, description, 256, &descriptionLength, attributes, 1024,
                          &attributesLength)
         == SQL_SUCCESS;
         direction = SQL_FETCH_NEXT)
        drivers.push_back(Platform::SqlWToWide(description));
    // Exactly the drivers the test environment installs, in the order the driver manager lists
    // them.
    EXPECT_EQ(drivers, (std::vector<std::wstring>{L"PostgreSQL Unicode", L"SQLite3"}));

    QvOdbcHandle connection = nullptr;
    ASSERT_EQ(backEnd.AllocConnect(environment, &connection), SQL_SUCCESS);
    ASSERT_EQ(backEnd.ConnectW(connection, W(L"yvd_sqlite").c_str(), W(L"").c_str(), W(L"").c_str()), SQL_SUCCESS);
    SQLUINTEGER autocommit = 0;
    // For an integer attribute the buffer length is not used, so 0 is passed.
    EXPECT_EQ(backEnd.GetConnectAttrW(connection, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr), SQL_SUCCESS);
    EXPECT_EQ(autocommit, SQL_AUTOCOMMIT_ON);

    QvOdbcHandle statement = nullptr;
    ASSERT_EQ(backEnd.AllocStmt(connection, &statement), SQL_SUCCESS);
    Platform::SqlWString sql = W(L"SELECT ? AS answer");
    // Preparing lets NumParams count the single parameter marker.
    ASSERT_EQ(backEnd.PrepareW(statement, sql.data(), SQL_NTS), SQL_SUCCESS);
    SQLSMALLINT parameters = 0;
    EXPECT_EQ(backEnd.NumParams(statement, &parameters), SQL_SUCCESS);
    EXPECT_EQ(parameters, 1);
    SQLINTEGER value = 42;
    // The bind only checks that the slot reaches the driver manager; the text run next has no
    // marker, so the bound value does not shape the result.
    ASSERT_EQ(backEnd.BindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0, nullptr),
              SQL_SUCCESS);
    Platform::SqlWString run = W(L"SELECT 42 AS answer");
    ASSERT_EQ(backEnd.ExecDirectW(statement, run.data(), SQL_NTS), SQL_SUCCESS);
    SQLWCHAR name[32] = {};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    // The column name comes from the AS alias.
    EXPECT_EQ(backEnd.DescribeColW(statement, 1, name, 32, &nameLength, &type, &size, &digits, &nullable), SQL_SUCCESS);
    EXPECT_EQ(Platform::SqlWToWide(name), L"answer");
    EXPECT_EQ(backEnd.Fetch(statement), SQL_SUCCESS);
    // A single SELECT leaves no further result set.
    EXPECT_EQ(backEnd.MoreResults(statement), SQL_NO_DATA);
    EXPECT_EQ(backEnd.FreeStmt(statement, SQL_DROP), SQL_SUCCESS);

    // A record on the connection, read through the narrow and the field calls.
    QvOdbcHandle failing = nullptr;
    ASSERT_EQ(backEnd.AllocStmt(connection, &failing), SQL_SUCCESS);
    SQLCHAR wrong[] = "SELEC 1";
    // The misspelt keyword makes the driver fail, which leaves a diagnostic record on this
    // statement.
    ASSERT_EQ(backEnd.ExecDirectA(failing, wrong, SQL_NTS), SQL_ERROR);
    SQLCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    SQLCHAR message[256] = {};
    SQLSMALLINT length = 0;
    // The record is read through the narrow call.
    EXPECT_EQ(backEnd.GetDiagRecA(SQL_HANDLE_STMT, failing, 1, state, &nativeError, message, 256, &length),
              SQL_SUCCESS);
    SQLINTEGER records = 0;
    // Record 0 is the header, and SQL_DIAG_NUMBER gives the count of records.
    EXPECT_EQ(backEnd.GetDiagFieldW(SQL_HANDLE_STMT, failing, 0, SQL_DIAG_NUMBER, &records, 0, nullptr), SQL_SUCCESS);
    EXPECT_GE(records, 1);
    EXPECT_EQ(backEnd.FreeStmt(failing, SQL_DROP), SQL_SUCCESS);

    // Committing under autocommit still succeeds.
    EXPECT_EQ(backEnd.EndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT), SQL_SUCCESS);
    EXPECT_EQ(backEnd.Disconnect(connection), SQL_SUCCESS);
    EXPECT_EQ(backEnd.FreeConnect(connection), SQL_SUCCESS);
    EXPECT_EQ(backEnd.FreeEnv(environment), SQL_SUCCESS);
    DWORD code = 0;
    SQLWCHAR installerMessage[64] = {};
    // No installer call has failed, so there is no installer error record 1.
    EXPECT_EQ(backEnd.InstallerErrorW(1, &code, installerMessage, 64, nullptr), SQL_NO_DATA);
}
} // namespace
} // namespace Quorvelant::Testing
