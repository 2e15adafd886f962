/*
 * Registers each sequence, date and time part, already formatted from a broken-down local time,
 * with a '$'-delimited DelimitedTokenReplacer. The replacer then expands the pattern. The replacer
 * orders names longest first, so "YYYY" wins over "YY" whatever the order of AddToken. The
 * two-argument overload reads the clock itself.
 */
#include "scripts/ExpandFileNamePattern.h"

#include "scripts/DelimitedTokenReplacer.h"

namespace Quorvelant
{
namespace
{
CString Formatted(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

CString ExpandFileNamePattern(const CString& pattern, int sequence)
{
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    // localtime_r fills the caller's struct rather than shared static storage.
    localtime_r(&now, &localTime);
    return ExpandFileNamePattern(pattern, sequence, localTime);
}

CString ExpandFileNamePattern(const CString& pattern, int sequence, const std::tm& localTime)
{
    // tm_year counts from 1900 and tm_mon from 0, so 124 gives 2024 and month 0 gives "01".
    const int year = localTime.tm_year + 1900;
    DelimitedTokenReplacer replacer('$');
    replacer.AddToken("SEQUENCE", Formatted("%d", sequence));
    replacer.AddToken("YYYY", Formatted("%4d", year));
    // Modulo 1000, blank-padded: file names of the years 2000 to 2009 carry a blank, as they always have.
    replacer.AddToken("YY", Formatted("%2d", year % 1000));
    replacer.AddToken("MM", Formatted("%02d", localTime.tm_mon + 1));
    replacer.AddToken("DD", Formatted("%02d", localTime.tm_mday));
    replacer.AddToken("HH", Formatted("%02d", localTime.tm_hour));
    replacer.AddToken("MI", Formatted("%02d", localTime.tm_min));
    replacer.AddToken("SS", Formatted("%02d", localTime.tm_sec));
    return replacer.Replace(pattern);
}
} // namespace Quorvelant
