/*
 * Checks the mapping from ODBC C type codes to SQL type codes, and how a fetched wide-text column
 * is read back into a std::wstring. The local Fetched helper imitates a driver fetch. It allocates
 * the column, writes the value as SQL wide units with a terminator, and stores the indicator the
 * test supplies. The reader then decides from that indicator and the binding flags whether to
 * return text, return empty for NULL, or throw.
 */
#include "rdbms/ColumnData.h"

#include "platform/TextConversion.h"
#include "tests/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Quorvelant;
using namespace Quorvelant::Rdbms;

namespace
{
using Text = CompoundDataType<wchar_t, SQL_C_WCHAR>;

// A text column of that width after a fetch of the value, with the indicator the driver reports.
void Fetched(Text& column, size_t width, int flags, const std::wstring& value, SQLLEN indicator)
{
    // Allocate runs on each call, so one column object can be fetched several times within a test.
    column.Allocate(width, flags);
    const Platform::SqlWString units = Platform::WideToSqlW(value);
    auto* buffer = static_cast<SQLWCHAR*>(column.GetBuffer());
    // The copy stops one unit short of capacity so the terminator written next always fits, and an
    // overlong value is cut the way a driver would cut it.
    const size_t written = std::min(units.size(), column.GetCapacity() - 1);
    std::copy_n(units.data(), written, buffer);
    buffer[written] = 0;
    *column.GetIndicator() = indicator;
}
} // namespace

TEST(ColumnDataTest, SqlTypeOfEveryKnownCType)
{
    // Each pair is an input C type and the SQL type it must map to; several inputs map to the same
    // output.
    const std::pair<SQLSMALLINT, SQLSMALLINT> pairs[] = {
        {1, 12},  {-8, -9}, {4, 4},    {5, 5},   {7, 6},   {8, 8},    {2, 2},     {9, 91},   {10, 92},
        {11, 93}, {91, 91}, {92, 92},  {93, 93}, {-2, -2}, {-7, -7},  {-25, -5},  {-27, -5}, {-6, -6},
        {-16, 4}, {-15, 5}, {-26, -6}, {-18, 4}, {-17, 5}, {-28, -6}, {-11, -11},
    };
    for (const auto& [cType, sqlType] : pairs)
        EXPECT_EQ(CTypeToSqlType(cType), sqlType) << cType;
    // The whole range from 101 to 113 passes through unchanged.
    for (SQLSMALLINT interval = 101; interval <= 113; ++interval)
        EXPECT_EQ(CTypeToSqlType(interval), interval);
    // Codes outside the table, including some that appear only as outputs above, must throw.
    for (const SQLSMALLINT unknown : {12, 0, 3, 6, 100, 114, -1, -9, -5})
        EXPECT_EQ(ErrorOf([&] { CTypeToSqlType(unknown); }), "Unexpected SQL_C_XXX datatype used") << unknown;
}

TEST(ColumnDataTest, WideColumnTextByIndicator)
{
    Text column;
    EXPECT_EQ(WideColumnToWString(column), L"") << "never fetched";

    // The tests pass the indicator as a byte count, two per UTF-16 unit, so ten units give 20.
    Fetched(column, 10, 0, L"0123456789", 20);
    EXPECT_EQ(WideColumnToWString(column), L"0123456789");
    Fetched(column, 10, 0, L"abc", SQL_NULL_DATA);
    EXPECT_EQ(WideColumnToWString(column), L"");

    // A value longer than the column fails unless the binding's flags accept it cut.
    Text overrun;
    // An indicator of 22 claims eleven units while only ten fit, and with flags 0 this is an
    // error.
    Fetched(overrun, 10, 0, L"0123456789A", 22);
    EXPECT_EQ(ErrorOf([&] { WideColumnToWString(overrun); }), "Data is not valid");
    Fetched(overrun, 10, 1, L"0123456789A", 22);
    EXPECT_EQ(WideColumnToWString(overrun), L"0123456789");
    // With flag 1, an unknown length (SQL_NO_TOTAL) is also accepted and gives the stored text.
    Fetched(overrun, 10, 1, L"0123456789A", SQL_NO_TOTAL);
    EXPECT_EQ(WideColumnToWString(overrun), L"0123456789");

    Text unallocated;
    *unallocated.GetIndicator() = 0;
    // An indicator with no allocated buffer behind it is rejected, not read.
    EXPECT_EQ(ErrorOf([&] { WideColumnToWString(unallocated); }), "Data is not valid");
}

TEST(ColumnDataTest, NonAsciiTextCountsUtf16Units)
{
    Text column;
    // The emoji takes two units: six units in all.
    Fetched(column, 6, 0, L"Grü😀ß", 12);
    // The surrogate pair is put back together, so the wide string matches the input exactly.
    EXPECT_EQ(WideColumnToWString(column), L"Grü😀ß");
}
