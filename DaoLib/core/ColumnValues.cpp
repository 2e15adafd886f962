/*
 * Moves values between the program and ODBC bind buffers. Text is converted to SQLWCHAR units and
 * checked against the column width, numbers are stored with their byte length, and a fetched
 * number is read back as an optional.
 */
#include "DaoLib/core/ColumnValues.h"

#include "platform/TextConversion.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvelant::Dao
{
void SetColumnText(Rdbms::CompoundDataType<wchar_t, SQL_C_WCHAR>& column, const std::wstring& text, size_t width)
{
    const Platform::SqlWString units = Platform::WideToSqlW(text);
    // The check counts the converted SQLWCHAR units, which is what the buffer holds, rather than
    // the characters of the wstring.
    if (units.size() > width)
        throw std::invalid_argument("The text [" + Platform::WideToUtf8(text) + "] is longer than its "
                                    + std::to_string(width) + " characters");
    column.Allocate(width, 0);
    auto* buffer = static_cast<SQLWCHAR*>(column.GetBuffer());
    std::copy(units.begin(), units.end(), buffer);
    // The indicator records the length in bytes without the terminator: with 2-byte SQLWCHAR, 5
    // units give 10.
    buffer[units.size()] = 0;
    *column.GetIndicator() = static_cast<SQLLEN>(units.size() * sizeof(SQLWCHAR));
}

void SetColumnNumber(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column, std::int32_t number)
{
    *static_cast<SQLINTEGER*>(column.GetBuffer()) = number;
    *column.GetIndicator() = sizeof(SQLINTEGER);
}

std::optional<std::int32_t> OptionalColumnNumber(Rdbms::ScalarDataType<long, SQL_C_SLONG>& column)
{
    // An indicator of SQL_NULL_DATA marks a NULL column, and then the buffer is not read at all.
    if (*column.GetIndicator() == SQL_NULL_DATA)
        return std::nullopt;
    return static_cast<std::int32_t>(column.GetValue());
}
} // namespace Quorvelant::Dao
