#pragma once

#include "rdbms/CompoundDataType.h"
#include "rdbms/ScalarDataType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvelant::Dao
{
// Filling a Row's buffers from the program's side, for the operations that take a whole Row.

// The text, in a buffer of width characters; a longer text throws std::invalid_argument, never cut.
void SetColumnText(Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column, const std::wstring& text, size_t width);
void SetColumnNumber(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column, std::int32_t number);

// A fetched number: NULL reads as no value; any other indicator but a whole value is an error of GetValue.
std::optional<std::int32_t> OptionalColumnNumber(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column);
} // namespace Quorvelant::Dao
