#pragma once

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/CString.h"

#include <vector>

// Column buffers of the repository reader: narrow text with room for its terminating zero, and 32-bit
// integers. A NULL column reads as an empty text or 0.
class MetaTextColumn
{
public:
    explicit MetaTextColumn(int length) : buffer(static_cast<size_t>(length) + 1, '\0') {}

    SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT column)
    {
        return QvOdbc::SQLBindCol(statement, column, SQL_C_CHAR, buffer.data(), static_cast<SQLLEN>(buffer.size()),
                                  &indicator);
    }

    bool IsNull() const { return indicator == SQL_NULL_DATA; }
    // Up to the first zero byte; a longer value arrives cut to the buffer.
    CString Text() const { return IsNull() ? CString() : CString(buffer.data()); }

private:
    std::vector<char> buffer;
    SQLLEN indicator = SQL_NULL_DATA;
};

class MetaIntColumn
{
public:
    SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT column)
    {
        return QvOdbc::SQLBindCol(statement, column, SQL_C_LONG, &value, sizeof(value), &indicator);
    }

    bool IsNull() const { return indicator == SQL_NULL_DATA; }
    int Value() const { return IsNull() ? 0 : static_cast<int>(value); }

private:
    SQLINTEGER value = 0;
    SQLLEN indicator = SQL_NULL_DATA;
};
