#pragma once

#include <sql.h>
#include <sqlext.h>

#include <cstddef>

namespace Quorvelant::Rdbms
{
// A column buffer that a statement binds: ODBC writes the value and its length indicator into it on fetch.
class IDataType
{
public:
    virtual ~IDataType() = default;
    // Sizes the buffer for that many items (characters for text) and keeps the flags.
    virtual void Allocate(size_t itemCount, int flags) = 0;
    virtual SQLSMALLINT GetCType() const = 0;
    // In bytes.
    virtual SQLLEN GetBufferLength() const = 0;
    virtual SQLPOINTER GetBuffer() = 0;
    // -1 (SQL_NULL_DATA) for NULL, else the value's length in bytes or -4 (SQL_NO_TOTAL).
    virtual SQLLEN* GetIndicator() = 0;
    // Reported only when the buffer is bound as a parameter.
    virtual SQLULEN GetColumnSize() const = 0;
};
} // namespace Quorvelant::Rdbms
