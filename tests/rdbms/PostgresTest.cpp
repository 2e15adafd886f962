#include "DatabaseTest.h"

INSTANTIATE_TEST_SUITE_P(Postgres, DatabaseTest,
                         testing::Values(DatabaseTarget{"Postgres", L"yvd_pg", L"postgres", L"", L"PostgreSQL",
                                                        L"Grüße 東京 😀 O'Brien"}),
                         [](const auto& info) { return info.param.name; });

#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/ExceptionBase.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace
{
class PostgresTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RequireTestServers();
        if (HasFatalFailure())
            return;
        Platform::InitialiseProcessLocale();
        environment = MakeEnvironment(1);
        statement = environment->Connect(L"yvd_pg", L"postgres", L"", Architecture64)->CreateStatement();
    }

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

// A login role that the throw-away cluster checks by password, although it trusts every other role.
class PasswordRole
{
public:
    PasswordRole(IStatement& statement, std::string hbaFile) : statement(statement), hbaFile(std::move(hbaFile))
    {
        statement.Execute(L"DROP ROLE IF EXISTS " + kName);
        statement.Execute(L"CREATE ROLE " + kName + L" LOGIN PASSWORD 'right-password'");
        std::ifstream in(this->hbaFile);
        std::stringstream content;
        content << in.rdbuf();
        original = content.str();
        std::ofstream(this->hbaFile) << "host all " << Platform::WideToUtf8(kName) << " 127.0.0.1/32 scram-sha-256\n"
                                     << original;
        statement.Execute(L"SELECT pg_reload_conf()");
    }

    ~PasswordRole()
    {
        std::ofstream(hbaFile) << original;
        try
        {
            statement.Execute(L"SELECT pg_reload_conf()");
            statement.Execute(L"DROP ROLE IF EXISTS " + kName);
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << "clean-up failed: " << error.what();
        }
    }

    static inline const std::wstring kName = L"rdbms_password_check";

private:
    IStatement& statement;
    std::string hbaFile;
    std::string original;
};
} // namespace

TEST_F(PostgresTest, WrongPasswordGivesTheConnectFrameWithTheDriverRecords)
{
    const PasswordRole role(*statement, Platform::WideToUtf8(QueryText(L"SHOW hba_file")));

    // The server takes the new rule on its next configuration reload, which it does in its own time.
    std::string failure;
    for (int attempt = 0; attempt < 50 && failure.empty(); ++attempt)
    {
        try
        {
            environment->Connect(L"yvd_pg", PasswordRole::kName, L"wrong-password", Architecture64);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        catch (const ExceptionBase& error)
        {
            EXPECT_EQ(error.GetReturnCode(), SQL_ERROR);
            failure = error.what();
        }
    }
    EXPECT_THAT(failure, StartsWith("ReturnCode = -1, Message = Failed to connect to the Data Source [yvd_pg] as "
                                    "[rdbms_password_check]\nConnection Error Message: [State="));
    EXPECT_THAT(failure, HasSubstr("password authentication failed for user \"rdbms_password_check\""));
    EXPECT_THAT(failure, EndsWith("]\n"));
    EXPECT_THAT(failure, Not(HasSubstr("wrong-password")));

    EXPECT_NO_THROW(environment->Connect(L"yvd_pg", PasswordRole::kName, L"right-password", Architecture64));
}

TEST_F(PostgresTest, LongDiagnosticMessageIsKeptCut)
{
    try
    {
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
