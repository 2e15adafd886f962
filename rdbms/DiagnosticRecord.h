#pragma once

#include <sql.h>
#include <sqlext.h>

#include <functional>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
// One ODBC diagnostic record of a handle.
struct DiagnosticRecord
{
    SQLWCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    std::wstring message;

    // "[State=" + the five state characters + ", NativeError=" + n + ", Message=" + message + "]"
    std::wstring ToString() const;
};

// Characters of the message buffer that collecting a record reads, terminator included.
inline constexpr SQLSMALLINT DiagnosticMessageBufferLength = 1024;

// One SQLGetDiagRecW call for a record number, with the buffers and lengths of that call.
using DiagnosticRecordReader =
    std::function<SQLRETURN(SQLSMALLINT recordNumber, SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message,
                            SQLSMALLINT bufferLength, SQLSMALLINT* textLength)>;

// Handle type 1 environment, 2 connection, 3 statement.
std::vector<DiagnosticRecord> GetDiagnosticRecords(SQLSMALLINT handleType, SQLHANDLE handle);
// Appends the handle's records; the result is the code that ended the collection. Never throws for ODBC reasons.
SQLRETURN AppendDiagnosticRecords(std::vector<DiagnosticRecord>& records, SQLSMALLINT handleType, SQLHANDLE handle);
// The collection loop over any reader: a message that did not fit the buffer is kept cut and the following
// records are still read; any result but success or success with information ends the list.
SQLRETURN AppendDiagnosticRecords(std::vector<DiagnosticRecord>& records, const DiagnosticRecordReader& reader);
// The records' texts, one a line, no line feed at the end.
std::wstring FormatDiagnosticRecords(const std::vector<DiagnosticRecord>& records);
} // namespace Quorvelant::Rdbms
