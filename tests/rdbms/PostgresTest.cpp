/*
 * Runs the shared DatabaseTest suite against the PostgreSQL data source yvd_pg and adds
 * PostgreSQL-only tests of how connection and execution failures are reported.
 * PostgresDatabaseTest connects as postgres with an empty password. The password test reads a
 * second login name and its password from environment variables. Each failure test checks the
 * ExceptionBase text or the records taken from the driver's diagnostics.
 */
#include "DatabaseTest.h"

// Unlike the SQLite target, awkwardText here includes a character beyond the basic plane.
INSTANTIATE_TEST_SUITE_P(Postgres, DatabaseTest,
                         testing::Values(DatabaseTarget{"Postgres", L"yvd_pg", L"postgres", L"", L"PostgreSQL",
                                                        L"Grüße 東京 😀 O'Brien"}),
                         [](const auto& info) { return info.param.name; });

#include "platform/Environment.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/ExceptionBase.h"

#include <gmock/gmock.h>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace
{
class PostgresDatabaseTest : public testing::Test
{
protected:
    // RequireTestServers records a fatal failure when the servers are down; returning then skips
    // connecting, and googletest does not run the test body after a fatal failure in SetUp.
    void SetUp() override
    {
        RequireTestServers();
        if (HasFatalFailure())
            return;
        Platform::InitialiseProcessLocale();
        environment = MakeEnvironment(1);
        statement = environment->Connect(L"yvd_pg", L"postgres", L"", Architecture64)->CreateStatement();
    }

    // Binds a single wide column of up to 1000 units, fetches the first row, and unbinds before
    // returning, so the statement no longer points at the local value once it goes out of scope.
    std::wstring QueryText(const std::wstring& sql)
    {
        CompoundDataType<wchar_t, SQL_C_WCHAR> value;
        statement->BindColumns({{L"value", &value, 1000, 0}});
        statement->Execute(sql);
        EXPECT_EQ(statement->Fetch(), StatementResult::Success);
        statement->BindColumns({});
        return WideColumnToWString(value);
    }

    std::shared_ptr<IEnvironment> environment;
    std::shared_ptr<IStatement> statement;
};

// The login that the test cluster checks by password, although it trusts every other role.
std::wstring PasswordUser()
{
    // An unset variable gives an empty name, which the test rejects with a hint on how to set it.
    const auto user = Platform::GetEnv("YVD_TEST_PASSWORD_USER");
    return Platform::Utf8ToWide(user.value_or(""));
}

std::wstring RightPassword()
{
    return Platform::Utf8ToWide(Platform::GetEnv("YVD_TEST_PASSWORD").value_or(""));
}
} // namespace

TEST_F(PostgresDatabaseTest, WrongPasswordGivesTheConnectFrameWithTheDriverRecords)
{
    const std::wstring user = PasswordUser();
    ASSERT_FALSE(user.empty()) << "YVD_TEST_PASSWORD_USER is not set: source tools/test-env.sh";
    const std::string userText = Platform::WideToUtf8(user);

    std::string failure;
    try
    {
        environment->Connect(L"yvd_pg", user, L"wrong-password", Architecture64);
    }
    catch (const ExceptionBase& error)
    {
        EXPECT_EQ(error.GetReturnCode(), SQL_ERROR);
        failure = error.what();
    }
    // The text names the data source and the user, then lists the driver's records. It must end
    // with "]\n" and must never contain the wrong password.
    EXPECT_THAT(failure, StartsWith("ReturnCode = -1, Message = Failed to connect to the Data Source [yvd_pg] as ["
                                    + userText + "]\nConnection Error Message: [State="));
    EXPECT_THAT(failure, HasSubstr("password authentication failed for user \"" + userText + "\""));
    EXPECT_THAT(failure, EndsWith("]\n"));
    EXPECT_THAT(failure, Not(HasSubstr("wrong-password")));

    // Connecting with the right password must then succeed, showing the failure came from the
    // password alone.
    EXPECT_NO_THROW(environment->Connect(L"yvd_pg", user, RightPassword(), Architecture64));
}

TEST_F(PostgresDatabaseTest, LongDiagnosticMessageIsKeptCut)
{
    try
    {
        // RAISE puts a 3000-character message into the driver's diagnostics, and the collected
        // record keeps 1023 units of it.
        statement->Execute(L"DO $$ BEGIN RAISE EXCEPTION '%', repeat('x', 3000); END $$");
        FAIL() << "no exception";
    }
    catch (const ExceptionBase& error)
    {
        ASSERT_FALSE(error.GetDiagnosticRecords().empty());
        const std::wstring& message = error.GetDiagnosticRecords().front().message;
        EXPECT_EQ(message.size(), 1023u);
        EXPECT_THAT(message, HasSubstr(std::wstring(500, L'x')));
    }
}
