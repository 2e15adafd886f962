#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>

namespace Quorvelant::Dao
{
// "yyyy-mm-dd hh:mm:ss.f..." with the fraction of the second cut (never rounded) to fractionWidth digits
// (0 to 9); written between single quotes by the caller. A month, day, hour, minute or second out of its
// range, or a fraction of a second or more, throws std::invalid_argument.
std::wstring FormatTimestampLiteral(const TIMESTAMP_STRUCT& timestamp, int fractionWidth);
// "TO_DATE('yyyy-mm-dd hh:mm:ss', 'yyyy-mm-dd hh24:mi:ss')": Oracle's literal, without the fraction.
std::wstring FormatOracleTimestampLiteral(const TIMESTAMP_STRUCT& timestamp);
// The table prefix is written in front of every table name, so it must be empty or one or more identifiers,
// each followed by ".": plain (letters, digits, "_", "$", "#", not starting with a digit), in brackets
// ("[My Schema]") or in double quotes ("\"Repo\""), a delimited one without control characters, quotes,
// brackets or ";". Throws std::invalid_argument naming the prefix otherwise.
void CheckTablePrefix(const std::wstring& tablePrefix);
} // namespace Quorvelant::Dao
