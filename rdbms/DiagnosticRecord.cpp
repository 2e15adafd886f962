/*
 * Collects and formats ODBC diagnostic records. The handle-based AppendDiagnosticRecords wraps
 * SQLGetDiagRecW in a reader and passes it to the reader-based loop. That loop asks for records 1,
 * 2, 3 and so on until a call returns neither success code, so records keep their numbering order.
 * FormatDiagnosticRecords joins their ToString texts for exception messages.
 */
#include "rdbms/DiagnosticRecord.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <limits>

namespace Quorvelant::Rdbms
{
std::wstring DiagnosticRecord::ToString() const
{
    // The state is read as exactly five units, without relying on its terminator.
    return L"[State=" + Platform::SqlWToWide(state, 5) + L", NativeError=" + std::to_wstring(nativeError)
           + L", Message=" + message + L"]";
}

std::vector<DiagnosticRecord> GetDiagnosticRecords(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::vector<DiagnosticRecord> records;
    AppendDiagnosticRecords(records, handleType, handle);
    return records;
}

SQLRETURN AppendDiagnosticRecords(std::vector<DiagnosticRecord>& records, SQLSMALLINT handleType, SQLHANDLE handle)
{
    return AppendDiagnosticRecords(records, [&](SQLSMALLINT recordNumber, SQLWCHAR* state, SQLINTEGER* nativeError,
                                                SQLWCHAR* message, SQLSMALLINT bufferLength, SQLSMALLINT* textLength) {
        return QvOdbc::SQLGetDiagRecW(handleType, handle, recordNumber, state, nativeError, message, bufferLength,
                                      textLength);
    });
}

SQLRETURN AppendDiagnosticRecords(std::vector<DiagnosticRecord>& records, const DiagnosticRecordReader& reader)
{
    SQLRETURN result = SQL_NO_DATA;
    for (SQLSMALLINT number = 1; number < std::numeric_limits<SQLSMALLINT>::max(); ++number)
    {
        DiagnosticRecord record;
        // A zeroed buffer means a terminator is found even where the driver writes nothing.
        SQLWCHAR message[DiagnosticMessageBufferLength] = {};
        SQLSMALLINT textLength = 0;
        result = reader(number, record.state, &record.nativeError, message, DiagnosticMessageBufferLength, &textLength);
        if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO)
            break;
        // A cut message reports its whole length: read no further than the buffer holds.
        const SQLWCHAR* end = std::find(message, message + DiagnosticMessageBufferLength, 0);
        const auto held = static_cast<size_t>(end - message);
        // A negative length counts as 0. A 2000-unit message whose first zero falls after unit
        // 1023 keeps min(2000, 1023) = 1023 units.
        const size_t units = std::min(static_cast<size_t>(std::max<SQLSMALLINT>(textLength, 0)), held);
        record.message = Platform::SqlWToWide(message, units);
        records.push_back(std::move(record));
    }
    return result;
}

std::wstring FormatDiagnosticRecords(const std::vector<DiagnosticRecord>& records)
{
    std::wstring text;
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (i > 0)
            text += L"\n";
        text += records[i].ToString();
    }
    return text;
}
} // namespace Quorvelant::Rdbms
