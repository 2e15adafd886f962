/*
 * Tests the connection layer's text helpers, which need no database. DetectDatabaseTypes maps DBMS
 * and driver names to type codes, FormatConnectFailureMessage builds the connect-error text from
 * diagnostic records, and ReadErrorMessage turns a driver's message buffer and reported length
 * into a string.
 */
#include "rdbms/Connection.h"
#include "rdbms/Statement.h"

#include <gtest/gtest.h>

using namespace Quorvelant::Rdbms;

TEST(ConnectionTextTest, DatabaseTypesFromDbmsAndDriverTexts)
{
    struct Case
    {
        std::wstring dbms;
        std::wstring driver;
        std::vector<int> types;
    };
    // Matching is case-sensitive ("oracle 19" gives nothing) and looks at both texts. A DBMS text
    // naming several products yields every match in a fixed order (5, 3, 2, 4) rather than the
    // order of its words, and blank texts yield none.
    const Case cases[] = {
        {L"Microsoft SQL Server 16.00.1000", L"msodbcsql18.so 18.3", {2}},
        {L"SQLSRV 1", L"x", {2}},
        {L"Oracle 19.0", L"SQORA32.DLL 19.1", {5}},
        {L"PostgreSQL 15.18", L"psqlodbcw.so 13.02", {}},
        {L"DB2/LINUXX8664 11.5", L"libdb2.so", {3}},
        {L"Some DBMS 1.0", L"IBM DATA SERVER DRIVER 11", {3}},
        {L"Teradata 17.10", L"tdata.so 17", {4}},
        {L"TDATA 1", L"x", {4}},
        {L"oracle 19", L"x", {}},
        {L"sql server 2019", L"x", {}},
        {L"Oracle on IBM Teradata SQL Server", L"", {5, 3, 2, 4}},
        {L" ", L" ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectDatabaseTypes(c.dbms, c.driver), c.types) << testing::PrintToString(c.types);
}

TEST(ConnectionTextTest, ConnectFailureMessageCarriesTheDriverRecords)
{
    EXPECT_EQ(FormatConnectFailureMessage(L"yvd_repo", L"loader", {}),
              L"Failed to connect to the Data Source [yvd_repo] as [loader]");

    DiagnosticRecord first;
    // The state is five UTF-16 units copied without a terminator; nativeError stays zero in the
    // first record.
    std::copy_n(u"08001", 5, first.state);
    first.message = L"could not connect";
    DiagnosticRecord second = first;
    second.nativeError = 101;
    second.message = L"password authentication failed";
    // The first record follows the opening line after a newline and the "Connection Error Message:
    // " prefix. Every record ends in a newline, while with no records the text has no trailing
    // newline.
    EXPECT_EQ(FormatConnectFailureMessage(L"yvd_repo", L"loader", {first, second}),
              L"Failed to connect to the Data Source [yvd_repo] as [loader]\n"
              L"Connection Error Message: [State=08001, NativeError=0, Message=could not connect]\n"
              L"[State=08001, NativeError=101, Message=password authentication failed]\n");
}

TEST(ConnectionTextTest, ErrorMessageIsReadWithinItsBuffer)
{
    // Six units of capacity with a terminator at index 3. The result stops at whichever comes
    // first: the reported length, the terminator or the capacity. So 900 gives "abc", 2 gives
    // "ab", and a negative length gives an empty string.
    const SQLWCHAR buffer[] = {'a', 'b', 'c', 0, 'x', 'x'};
    EXPECT_EQ(ReadErrorMessage(buffer, 6, 3), L"abc");
    EXPECT_EQ(ReadErrorMessage(buffer, 6, 2), L"ab");
    EXPECT_EQ(ReadErrorMessage(buffer, 6, 900), L"abc") << "a cut message reports its whole length";
    EXPECT_EQ(ReadErrorMessage(buffer, 6, -1), L"");
    const SQLWCHAR full[] = {'a', 'b'};
    EXPECT_EQ(ReadErrorMessage(full, 2, 5), L"ab") << "no terminator: stop at the buffer's end";
}
