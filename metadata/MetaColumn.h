#pragma once

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/CString.h"

#include <string>
#include <vector>

// Column buffers of the repository reader: UTF-8 text of at most a number of characters, and 32-bit
// integers. A NULL column reads as an empty text or 0.
class MetaTextColumn
{
public:
    // Four bytes a character: the longest UTF-8 sequence, so the driver never cuts inside the first
    // length characters.
    explicit MetaTextColumn(int length)
        : characters(static_cast<size_t>(length)), buffer(static_cast<size_t>(length) * 4 + 1, '\0')
    {
    }

    SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT column)
    {
        return QvOdbc::SQLBindCol(statement, column, SQL_C_CHAR, buffer.data(), static_cast<SQLLEN>(buffer.size()),
                                  &indicator);
    }

    bool IsNull() const { return indicator == SQL_NULL_DATA; }
    int Length() const { return static_cast<int>(characters); }
    // True when the value has more than the column's number of characters, or more bytes than the buffer
    // holds (the driver then reports the whole length, or no total): Text() gives it cut.
    bool IsCut() const
    {
        if (IsNull())
            return false;
        if (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(buffer.size()))
            return true;
        size_t count = 0;
        for (size_t at = 0; buffer[at] != '\0'; ++at)
        {
            if ((static_cast<unsigned char>(buffer[at]) & 0xC0) != 0x80 && ++count > characters)
                return true;
        }
        return false;
    }
    // Up to the first zero byte; a longer value is cut to the column's number of characters.
    CString Text() const
    {
        if (IsNull())
            return CString();
        size_t end = 0;
        size_t count = 0;
        for (; buffer[end] != '\0'; ++end)
        {
            const bool startsCharacter = (static_cast<unsigned char>(buffer[end]) & 0xC0) != 0x80;
            if (startsCharacter && count++ == characters)
                break;
        }
        return CString(std::string(buffer.data(), end));
    }

private:
    size_t characters;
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
