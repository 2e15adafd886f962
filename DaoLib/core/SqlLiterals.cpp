/*
 * Turns ODBC TIMESTAMP_STRUCT values into SQL timestamp literal text and checks a repository table
 * prefix against a pattern. Both literal forms share FormatDateAndTime. FormatTimestampLiteral
 * refuses bad input before it formats anything, while the Oracle form does no checks of its own.
 */
#include "DaoLib/core/SqlLiterals.h"

#include "platform/TextConversion.h"

#include <cstdio>
#include <cwchar>
#include <regex>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
// The fields are widened to int or unsigned for swprintf; even the widest SQLSMALLINT and
// SQLUSMALLINT values stay well inside the 64 characters.
std::wstring FormatDateAndTime(const TIMESTAMP_STRUCT& timestamp)
{
    wchar_t text[64];
    std::swprintf(text, sizeof text / sizeof text[0], L"%04d-%02u-%02u %02u:%02u:%02u",
                  static_cast<int>(timestamp.year), static_cast<unsigned>(timestamp.month),
                  static_cast<unsigned>(timestamp.day), static_cast<unsigned>(timestamp.hour),
                  static_cast<unsigned>(timestamp.minute), static_cast<unsigned>(timestamp.second));
    return text;
}
} // namespace

std::wstring FormatTimestampLiteral(const TIMESTAMP_STRUCT& timestamp, int fractionWidth)
{
    if (fractionWidth < 0 || fractionWidth > 9)
        throw std::invalid_argument("Timestamp fraction width " + std::to_string(fractionWidth) + " is outside 0 to 9");
    // The message is built with FormatDateAndTime too, so the error shows the fields exactly as
    // they were passed in.
    if (timestamp.month < 1 || timestamp.month > 12 || timestamp.day < 1 || timestamp.day > 31 || timestamp.hour > 23
        || timestamp.minute > 59 || timestamp.second > 59)
        throw std::invalid_argument("Timestamp " + Platform::WideToUtf8(FormatDateAndTime(timestamp))
                                    + " has a field out of its range");
    if (timestamp.fraction > 999999999u)
        throw std::invalid_argument("Timestamp fraction " + std::to_string(timestamp.fraction)
                                    + " is more than 999999999 ns");
    std::wstring text = FormatDateAndTime(timestamp);
    if (fractionWidth == 0)
        return text;
    // Nine digits of nanoseconds, cut to the width: 999999999 at width 3 is "999", never "1000".
    wchar_t digits[16];
    // The fraction is zero-padded to nine digits first, so the cut keeps its leading zeros:
    // fraction 1234567 gives "001234567", and width 3 writes ".001".
    std::swprintf(digits, sizeof digits / sizeof digits[0], L"%09u", static_cast<unsigned>(timestamp.fraction));
    return text + L"." + std::wstring(digits, static_cast<size_t>(fractionWidth));
}

std::wstring FormatOracleTimestampLiteral(const TIMESTAMP_STRUCT& timestamp)
{
    // This checks nothing. A caller that needs the range checks runs FormatTimestampLiteral first,
    // as the TimestampValue writer does.
    return L"TO_DATE('" + FormatDateAndTime(timestamp) + L"', 'yyyy-mm-dd hh24:mi:ss')";
}

void CheckTablePrefix(const std::wstring& tablePrefix)
{
    // A delimited name keeps out what could end the statement or a literal even where a driver does not know
    // its delimiters.
    static const std::wregex IdentifiersAndDots(
        LR"re((([A-Za-z_][A-Za-z0-9_$#]*|\[[^\]\["';\x00-\x1f\x7f]+\]|"[^\]\["';\x00-\x1f\x7f]+")\.)*)re");
    // regex_match must match the whole text. The group is starred, so an empty prefix passes,
    // "dbo." passes, and "dbo" without its dot throws.
    if (!std::regex_match(tablePrefix, IdentifiersAndDots))
        throw std::invalid_argument("The repository table prefix [" + Platform::WideToUtf8(tablePrefix)
                                    + "] is not names, plain, in brackets or in double quotes, each followed by \".\"");
}
} // namespace Quorvelant::Dao
