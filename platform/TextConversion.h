#pragma once

#include <sqltypes.h>

#include <string>
#include <string_view>

// The one place where text changes encoding. Narrow text is UTF-8; wide text is std::wstring (UTF-32 on
// Linux); ODBC's wide unit SQLWCHAR is UTF-16. Invalid input becomes U+FFFD rather than being dropped.
namespace Quorvelant::Platform
{
using SqlWString = std::basic_string<SQLWCHAR>;

std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

SqlWString WideToSqlW(std::wstring_view text);
std::wstring SqlWToWide(const SQLWCHAR* text, size_t units);
// Up to the first zero unit.
std::wstring SqlWToWide(const SQLWCHAR* text);

SqlWString Utf8ToSqlW(std::string_view text);
std::string SqlWToUtf8(const SQLWCHAR* text, size_t units);
std::string SqlWToUtf8(const SQLWCHAR* text);

// Number of units before the first zero.
size_t SqlWLength(const SQLWCHAR* text);
} // namespace Quorvelant::Platform
