/*
 * Tests the SQL-building helpers shared by the repositories: statement text with a table prefix
 * and terminator, quoted literals, table prefix checks, timestamp literals, reading one number
 * back, running statements as one unit per database type, and releasing secret parameters. Every
 * database-facing test runs against RecordingStatement, which only records the texts it is given
 * and feeds scripted numbers to fetches. The texts each helper sends are therefore compared
 * exactly, including what is sent after a failure.
 */
#include "DaoLib/core/SecretParameters.h"
#include "DaoLib/core/SqlLiterals.h"
#include "DaoLib/core/StatementText.h"
#include "DaoLib/core/TableStatements.h"
#include "RecordingStatement.h"
#include "platform/TextConversion.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>

using namespace Quorvelant;
using namespace Quorvelant::Dao;

namespace
{
// Groups thousands with "," so that a stream left in the global locale would show it.
struct Grouping : std::numpunct<wchar_t>
{
    wchar_t do_thousands_sep() const override { return L','; }
    // "\3" groups digits by threes, so a stream that picked up this facet would print 1000000 as
    // 1,000,000.
    std::string do_grouping() const override { return "\3"; }
};

// Installs a global locale for one scope: std::locale::global returns the old global, which is
// kept and put back in the destructor so later tests see the classic locale again.
class GlobalLocale
{
public:
    explicit GlobalLocale(const std::locale& locale) : previous(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(previous); }

private:
    std::locale previous;
};
} // namespace

TEST(CommonFormTest, StatementPiecesPrefixLiteralsNumbersAndTerminator)
{
    // With grouping made global, the expected "1000000" shows that StatementText formats numbers
    // without the global locale.
    const GlobalLocale grouped(std::locale(std::locale::classic(), new Grouping));
    const std::wstring prefix = L"dbo.";
    const std::wstring terminator = L";";
    const std::wstring name = L"O'Brien";
    StatementText sql(prefix, terminator);
    // Table puts the prefix before the name ("dbo.qv_app"), Literal doubles an inner quote
    // ("O'Brien" becomes 'O''Brien') and gives '' for an empty text, and Finish appends the
    // terminator once at the end.
    sql << L"SELECT x FROM " << Table{L"qv_app"} << L" WHERE a = " << 1000000 << L" AND b = " << -5 << L" AND c = "
        << Literal{name} << L" AND d = " << Literal{std::wstring()};
    EXPECT_EQ(sql.Finish(), L"SELECT x FROM dbo.qv_app WHERE a = 1000000 AND b = -5 AND c = 'O''Brien' AND d = '';");

    const std::wstring none;
    // An empty terminator, as for Oracle, makes Finish add nothing.
    StatementText oracle(prefix, none);
    oracle << L"DELETE FROM " << Table{L"qv_app"};
    EXPECT_EQ(oracle.Finish(), L"DELETE FROM dbo.qv_app");
}

// Names as repositories write them: plain, in brackets or in double quotes, qualified or not; nothing that could
// end the statement or a literal.
TEST(CommonFormTest, TablePrefixIsEmptyOrNamesEachFollowedByADot)
{
    for (const wchar_t* good : {L"", L"dbo.", L"yvdmeta.", L"DWH_1.", L"_x$#.", L"db.dbo.", L"[My Schema].",
                                L"\"Repo\".", L"[db].[my-schema].", L"\"My Db\".dbo.", L"a.b.c."})
        EXPECT_NO_THROW(CheckTablePrefix(good)) << Platform::WideToUtf8(good);
    // Each bad prefix breaks one rule: no closing dot, a leading digit, an empty part, a blank or
    // a quote outside or inside a quoted part, a doubled closer, a line feed, or text after the
    // last dot.
    for (const wchar_t* bad :
         {L"dbo", L".", L"1dbo.", L"a..", L"dbo;DROP TABLE x;--.", L"d bo.", L"[a;DROP TABLE x;--].", L"[a'b].",
          L"\"a'b\".", L"[a]]b].", L"\"a\"\"b\".", L"[].", L"\"\".", L"[a\nb].", L"[a] .", L"[a].b", L"[a.", L"dbo.;"})
        EXPECT_THROW(CheckTablePrefix(bad), std::invalid_argument) << Platform::WideToUtf8(bad);
    EXPECT_EQ(ErrorOf([] { CheckTablePrefix(L"x y."); }),
              "The repository table prefix [x y.] is not names, plain, in brackets or in double quotes, each "
              "followed by \".\"");
}

TEST(CommonFormTest, TimestampLiteralsCutTheFraction)
{
    struct Case
    {
        SQLUINTEGER fraction;
        int width;
        const wchar_t* expected;
    };
    // The fraction counts billionths of a second and is cut, not rounded, to width digits:
    // 999999999 at 3 gives .999, not a carry into the seconds; 5000 at 7 gives 0000050; width 0
    // drops the dot as well.
    const Case cases[] = {
        {0, 3, L"2024-01-02 03:04:05.000"},         {0, 7, L"2024-01-02 03:04:05.0000000"},
        {999999999, 3, L"2024-01-02 03:04:05.999"}, {999999999, 7, L"2024-01-02 03:04:05.9999999"},
        {120000000, 3, L"2024-01-02 03:04:05.120"}, {5000, 7, L"2024-01-02 03:04:05.0000050"},
        {999999999, 0, L"2024-01-02 03:04:05"},
    };
    for (const Case& c : cases)
    {
        const TIMESTAMP_STRUCT timestamp{2024, 1, 2, 3, 4, 5, c.fraction};
        EXPECT_EQ(FormatTimestampLiteral(timestamp, c.width), c.expected) << c.fraction << " at " << c.width;
    }
    // A fraction of 1000000000 is a whole second and is refused, as is a width of 10.
    EXPECT_THROW(FormatTimestampLiteral(TIMESTAMP_STRUCT{2024, 1, 2, 3, 4, 5, 1000000000}, 3), std::invalid_argument);
    EXPECT_THROW(FormatTimestampLiteral(TIMESTAMP_STRUCT{2024, 1, 2, 3, 4, 5, 0}, 10), std::invalid_argument);
    // Each timestamp has one field just outside its range: month 0 or 13, day 0 or 32, hour 24,
    // minute 60, second 60.
    for (const TIMESTAMP_STRUCT& outOfRange :
         {TIMESTAMP_STRUCT{2024, 0, 2, 3, 4, 5, 0}, TIMESTAMP_STRUCT{2024, 13, 2, 3, 4, 5, 0},
          TIMESTAMP_STRUCT{2024, 1, 0, 3, 4, 5, 0}, TIMESTAMP_STRUCT{2024, 1, 32, 3, 4, 5, 0},
          TIMESTAMP_STRUCT{2024, 1, 2, 24, 4, 5, 0}, TIMESTAMP_STRUCT{2024, 1, 2, 3, 60, 5, 0},
          TIMESTAMP_STRUCT{2024, 1, 2, 3, 4, 60, 0}})
        EXPECT_THROW(FormatTimestampLiteral(outOfRange, 3), std::invalid_argument);
    // The Oracle form goes through TO_DATE and drops the fraction altogether.
    EXPECT_EQ(FormatOracleTimestampLiteral(TIMESTAMP_STRUCT{2024, 12, 31, 23, 59, 58, 999}),
              L"TO_DATE('2024-12-31 23:59:58', 'yyyy-mm-dd hh24:mi:ss')");
}

TEST(CommonFormTest, ReadingANumberBackUnbindsItsBuffer)
{
    RecordingStatement statement;
    statement.rows = {17};
    // The single scripted row 17 is written into the buffer ReadNumber binds; the second query
    // finds rows already empty, so its fetch reports no data and the result is -1.
    EXPECT_EQ(ReadNumber(statement, L"SELECT MAX(k) FROM t;"), 17);
    EXPECT_TRUE(statement.bound.empty()) << "the stack buffer must not stay bound";
    EXPECT_EQ(ReadNumber(statement, L"SELECT k FROM t WHERE 1 = 0;"), -1);
    EXPECT_TRUE(statement.bound.empty());
    EXPECT_EQ(statement.texts, (std::vector<std::wstring>{L"SELECT MAX(k) FROM t;", L"SELECT k FROM t WHERE 1 = 0;"}));
}

TEST(CommonFormTest, StatementsThatHoldTogetherRunAsOneUnitPerDatabase)
{
    struct Case
    {
        DatabaseType type;
        const wchar_t* terminator;
        std::vector<std::wstring> texts;
    };
    // SQL Server and Teradata get separate begin and end statements; Db2 and Oracle get one block
    // with the parts joined by line feeds, and Oracle's block still ends in "END;" though its
    // terminator is empty.
    const Case cases[] = {
        {DatabaseSqlServer, L";", {L"BEGIN TRANSACTION;", L"A;", L"B;", L"COMMIT TRANSACTION;"}},
        {DatabaseTeradata, L";", {L"BEGIN TRANSACTION;", L"A;", L"B;", L"END TRANSACTION;"}},
        {DatabaseDb2, L";", {L"BEGIN ATOMIC\nA;\nB;\nEND;"}},
        {DatabaseOracle, L"", {L"BEGIN\nA;\nB;\nEND;"}},
    };
    for (const Case& c : cases)
    {
        RecordingStatement statement;
        const std::wstring terminator = c.terminator;
        RunInOneTransaction(statement, c.type, terminator, {L"A" + terminator, L"B" + terminator});
        EXPECT_EQ(statement.texts, c.texts) << c.type;
    }
    RecordingStatement failing;
    failing.failOn = L"B;";
    EXPECT_THROW(RunInOneTransaction(failing, DatabaseTeradata, L";", {L"A;", L"B;", L"C;"}), std::runtime_error);
    // After B fails, C is never sent and the unit is ended with ROLLBACK.
    EXPECT_EQ(failing.texts, (std::vector<std::wstring>{L"BEGIN TRANSACTION;", L"A;", L"B;", L"ROLLBACK;"}));

    RecordingStatement statement;
    // An unsupported type is refused before any text reaches the statement.
    EXPECT_EQ(ErrorOf([&] { RunInOneTransaction(statement, DatabaseLocal, L";", {L"A;"}); }),
              "Unsupported metadata repository type");
    EXPECT_TRUE(statement.texts.empty());
}

// The secrets' buffers live only as long as the call: the statement must hold no parameter after it, also
// when the change fails, or its next run reads freed memory.
TEST(CommonFormTest, SecretParametersAreReleasedWhetherTheChangeRunsOrFails)
{
    RecordingStatement statement;
    const std::wstring change = L"UPDATE dbo.t SET pwd = ?, other = ? WHERE id = 1";
    RunWithSecretTexts(statement, change, {L"one", L"two"});
    statement.failOn = change;
    EXPECT_THROW(RunWithSecretTexts(statement, change, {L"three"}), std::runtime_error);
    // The first call binds two parameters and the failing one binds one; each count is seen at
    // execution, and 0 afterwards shows both calls reset their bindings.
    EXPECT_EQ(statement.parametersAtExecute, (std::vector<size_t>{2, 1}));
    EXPECT_EQ(statement.boundParameters, 0u);
}
