/*
 * Tests how a return code, a message and driver diagnostic records become exception text, and how
 * AppendDiagnosticRecords reads those records one number at a time. A FakeDiagnostics object is
 * passed to AppendDiagnosticRecords as the record reader. It answers each record number from its
 * own list and logs every number it is asked for, so a test can check both the records collected
 * and the calls that produced them. Collect wraps that call and can hand back the return code that
 * stopped the loop.
 */
#include "rdbms/ExceptionBase.h"

#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;

namespace
{
// Copies the first five characters of state, each widened to SQLWCHAR, so state must hold at least
// five characters.
DiagnosticRecord Record(const char* state, SQLINTEGER nativeError, const std::wstring& message)
{
    DiagnosticRecord record;
    for (int i = 0; i < 5; ++i)
        record.state[i] = static_cast<SQLWCHAR>(state[i]);
    record.nativeError = nativeError;
    record.message = message;
    return record;
}

// A handle's records as SQLGetDiagRecW would report them into the caller's buffers.
struct FakeDiagnostics
{
    // One reply per record number, with answers[0] answering number 1; a result other than
    // SQL_SUCCESS or SQL_SUCCESS_WITH_INFO is returned without filling any buffer.
    struct Answer
    {
        SQLRETURN result;
        std::wstring message;
    };
    std::vector<Answer> answers;
    // Each record number passed in, in call order, so a test can check that reading stopped after
    // the right call.
    std::vector<SQLSMALLINT> askedNumbers = {};

    // Follows the SQLGetDiagRecW output contract: it copies at most bufferLength - 1 code units
    // plus a terminator into message, but reports the full length in textLength, so a caller can
    // see the text was cut; the state is always HY000 and the native error is the record number.
    SQLRETURN operator()(SQLSMALLINT number, SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message,
                         SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
    {
        askedNumbers.push_back(number);
        // Numbers past the list end reading; with two answers, number 3 gets SQL_NO_DATA.
        if (static_cast<size_t>(number) > answers.size())
            return SQL_NO_DATA;
        const Answer& answer = answers[static_cast<size_t>(number) - 1];
        if (answer.result != SQL_SUCCESS && answer.result != SQL_SUCCESS_WITH_INFO)
            return answer.result;
        const Platform::SqlWString units = Platform::WideToSqlW(answer.message);
        const size_t written = std::min(units.size(), static_cast<size_t>(bufferLength) - 1);
        std::copy_n(units.data(), written, message);
        message[written] = 0;
        const SQLWCHAR fakeState[] = {'H', 'Y', '0', '0', '0', 0};
        std::copy_n(fakeState, 6, state);
        *nativeError = number;
        *textLength = static_cast<SQLSMALLINT>(units.size());
        return answer.result;
    }
};

// std::ref passes the test's own fake, so the numbers it logs are visible afterwards; ended, when
// given, receives the code that stopped collection.
std::vector<DiagnosticRecord> Collect(FakeDiagnostics& fake, SQLRETURN* ended = nullptr)
{
    std::vector<DiagnosticRecord> records;
    const SQLRETURN result = AppendDiagnosticRecords(records, std::ref(fake));
    if (ended)
        *ended = result;
    return records;
}
} // namespace

TEST(DiagnosticsTest, ExceptionTextListsCodeMessageAndRecords)
{
    // With no records, what() is the return code and message line alone, with no blank line after
    // it.
    const ExceptionBase bare(-1, L"Execution of a SQL statement returned an error", {});
    EXPECT_STREQ(bare.what(), "ReturnCode = -1, Message = Execution of a SQL statement returned an error");
    EXPECT_EQ(bare.GetReturnCode(), -1);
    EXPECT_TRUE(bare.GetDiagnosticRecords().empty());

    const std::vector<DiagnosticRecord> records{Record("42P01", 7, L"relation \"x\" does not exist"),
                                                Record("01000", -5, L"Grüße 東京")};
    const ExceptionBase full(100, L"Not found", records);
    // Records come after one blank line, each in brackets on its own line, with no newline after
    // the last.
    EXPECT_EQ(std::string(full.what()), "ReturnCode = 100, Message = Not found\n\n"
                                        "[State=42P01, NativeError=7, Message=relation \"x\" does not exist]\n"
                                        "[State=01000, NativeError=-5, Message=Grüße 東京]");
    ASSERT_EQ(full.GetDiagnosticRecords().size(), 2u);
    EXPECT_EQ(full.GetDiagnosticRecords()[1].message, L"Grüße 東京");
}

TEST(DiagnosticsTest, FormatsRecordsOneALine)
{
    EXPECT_EQ(FormatDiagnosticRecords({}), L"");
    EXPECT_EQ(FormatDiagnosticRecords({Record("08001", 0, L"")}), L"[State=08001, NativeError=0, Message=]");
    // An empty details argument drops the blank-line separator; any other text follows it.
    EXPECT_EQ(FormatExceptionMessage(-2, L"m", L""), L"ReturnCode = -2, Message = m");
    EXPECT_EQ(FormatExceptionMessage(1, L"m", L"d"), L"ReturnCode = 1, Message = m\n\nd");
}

TEST(DiagnosticsTest, CollectsUntilTheDriverHasNoMore)
{
    FakeDiagnostics fake{{{SQL_SUCCESS, L"first"}, {SQL_SUCCESS, L"second"}}};
    SQLRETURN ended = 0;
    const std::vector<DiagnosticRecord> records = Collect(fake, &ended);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, L"first");
    // State HY000 and NativeError 2 come from the fake, which sets the native error to the record
    // number.
    EXPECT_EQ(records[1].ToString(), L"[State=HY000, NativeError=2, Message=second]");
    EXPECT_EQ(ended, SQL_NO_DATA);
    // Numbers 1 and 2 return records, and the SQL_NO_DATA from number 3 ends the loop and is what
    // ended receives.
    EXPECT_EQ(fake.askedNumbers, (std::vector<SQLSMALLINT>{1, 2, 3}));
}

TEST(DiagnosticsTest, LongMessageIsKeptCutAndLaterRecordsStillCollected)
{
    const std::wstring longMessage(3000, L'x');
    FakeDiagnostics fake{{{SQL_SUCCESS, L"before"}, {SQL_SUCCESS_WITH_INFO, longMessage}, {SQL_SUCCESS, L"after"}}};
    const std::vector<DiagnosticRecord> records = Collect(fake);
    ASSERT_EQ(records.size(), 3u);
    // The SQL_SUCCESS_WITH_INFO record still counts as read: its 3000 characters are kept cut to
    // 1023, and record 3 is still collected.
    EXPECT_EQ(records[1].message, std::wstring(1023, L'x'));
    EXPECT_EQ(records[2].message, L"after");
}

TEST(DiagnosticsTest, FailingCallEndsTheListWithoutThrowing)
{
    // A failing result ends collection at that record: earlier records stay, the failing one and
    // any later ones are dropped, and the failure code is returned rather than thrown.
    for (const SQLRETURN failure : {SQL_ERROR, SQL_INVALID_HANDLE})
    {
        FakeDiagnostics fake{{{SQL_SUCCESS, L"kept"}, {failure, L""}, {SQL_SUCCESS, L"never read"}}};
        SQLRETURN ended = 0;
        const std::vector<DiagnosticRecord> records = Collect(fake, &ended);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(ended, failure);
    }
}
