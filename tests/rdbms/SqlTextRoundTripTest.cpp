// The writers that put a caller's text into SQL (the literal of a statement text, the two LIKE pattern
// writers and the plain quote doubling), each carried through ODBC into the fixture repository on PostgreSQL
// and read back: the text that comes back must be the text that went in, and a pattern must match its own
// text and no other.
#include "DaoLib/core/LikePattern.h"
#include "DaoLib/core/LikePatterns.h"
#include "DaoLib/core/StatementText.h"
#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/ProcessLocale.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/ExceptionBase.h"
#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"
#include "rdbms/SqlText.h"
#include "tests/fixtures/repository/TestRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Dao;
using namespace Quorvelant::Rdbms;

namespace
{
struct TextCase
{
    const char* name;
    std::wstring text;
};

// 4,000 characters with quotes, wildcards, the escape characters and a two-byte character all through them.
std::wstring LongText()
{
    const std::wstring piece = L"O'Brien 100% _x\\y! é''";
    std::wstring text;
    while (text.size() < 4000)
        text += piece;
    text.resize(4000);
    return text;
}

const std::vector<TextCase>& Cases()
{
    static const std::vector<TextCase> All{
        {"empty", L""},
        {"quote", L"'"},
        {"two quotes", L"''"},
        {"backslash", L"\\"},
        {"percent", L"%"},
        {"underscore", L"_"},
        {"tab", L"\t"},
        {"CR LF", L"\r\n"},
        {"e acute", L"é"},
        {"beyond the basic plane", L"\U0001F600"},
        {"4,000 characters", LongText()},
    };
    return All;
}

// A writer's SQL for a text: a value expression, or what follows LIKE.
struct Writer
{
    const char* name;
    std::wstring (*write)(const std::wstring& text);
};

std::wstring WriteLiteral(const std::wstring& text)
{
    StatementText sql(L"", NoTerminator);
    sql << Literal{text};
    return sql.Finish();
}

std::wstring WriteQuotesDoubled(const std::wstring& text)
{
    return L"'" + EscapeSqlQuotes(text) + L"'";
}

std::wstring WriteLikePattern(const std::wstring& text)
{
    StatementText sql(L"", NoTerminator);
    sql << LikePattern{L"", text, L""};
    return sql.Finish();
}

std::wstring WriteLikeWildcardsEscaped(const std::wstring& text)
{
    StatementText sql(L"", NoTerminator);
    sql << Literal{EscapeLikeWildcards(text)} << LikeEscapeClause;
    return sql.Finish();
}

const std::vector<Writer> ValueWriters{{"Literal", WriteLiteral}, {"EscapeSqlQuotes", WriteQuotesDoubled}};
const std::vector<Writer> PatternWriters{{"LikePattern", WriteLikePattern},
                                         {"EscapeLikeWildcards", WriteLikeWildcardsEscaped}};

class SqlTextRoundTrip : public testing::Test
{
protected:
    void SetUp() override
    {
        Platform::InitialiseProcessLocale();
        repository = std::make_unique<TestRepository>("SqlTextRoundTrip");
        environment = MakeEnvironment(1);
        statement =
            environment->Connect(Platform::Utf8ToWide(repository->DataSource()), L"postgres", L"", Architecture64)
                ->CreateStatement();
    }

    // Runs sql; a failure is the test's, with the writer and the case that made the text.
    bool Run(const std::wstring& sql, const std::string& what)
    {
        try
        {
            statement->Execute(sql);
            return true;
        }
        catch (const ExceptionBase& error)
        {
            ADD_FAILURE() << what << ": " << error.what();
            return false;
        }
    }

    // The texts of a query's only column, in the order of the query; a NULL reads as "<NULL>".
    std::vector<std::wstring> Read(const std::wstring& sql, const std::string& what)
    {
        CompoundDataType<wchar_t, SQL_C_WCHAR> value;
        statement->BindColumns({{L"value", &value, 4100, 0}});
        std::vector<std::wstring> texts;
        if (Run(sql, what))
            while (statement->Fetch() == StatementResult::Success)
                texts.push_back(value.IsNull() ? L"<NULL>" : WideColumnToWString(value));
        statement->BindColumns({});
        return texts;
    }

    std::unique_ptr<TestRepository> repository;
    std::shared_ptr<IEnvironment> environment;
    std::shared_ptr<IStatement> statement;
};

std::string Describe(const Writer& writer, const TextCase& textCase)
{
    return std::string(writer.name) + ", " + textCase.name;
}
} // namespace

TEST_F(SqlTextRoundTrip, EveryWriterCarriesEveryTextThereAndBack)
{
    const std::vector<TextCase>& cases = Cases();
    ASSERT_TRUE(Run(L"CREATE TEMPORARY TABLE round_trip (id integer, value text)", "create"));
    for (const Writer& writer : ValueWriters)
    {
        ASSERT_TRUE(Run(L"DELETE FROM round_trip", "delete"));
        for (size_t i = 0; i < cases.size(); ++i)
            Run(L"INSERT INTO round_trip VALUES (" + std::to_wstring(i) + L", " + writer.write(cases[i].text) + L")",
                Describe(writer, cases[i]));
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(
                Read(L"SELECT value FROM round_trip WHERE id = " + std::to_wstring(i), Describe(writer, cases[i])),
                std::vector<std::wstring>{cases[i].text})
                << Describe(writer, cases[i]);
    }
    // The table holds every case's text once: a pattern made of one of them finds that one alone.
    for (const Writer& writer : PatternWriters)
        for (const TextCase& textCase : cases)
            EXPECT_EQ(Read(L"SELECT value FROM round_trip WHERE value LIKE " + writer.write(textCase.text),
                           Describe(writer, textCase)),
                      std::vector<std::wstring>{textCase.text})
                << Describe(writer, textCase);
}
