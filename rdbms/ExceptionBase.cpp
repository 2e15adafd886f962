/*
 * Builds an exception's what() text from the return code, the message and the formatted records,
 * converted to UTF-8, and keeps the code and records for callers.
 */
#include "rdbms/ExceptionBase.h"

#include "platform/TextConversion.h"

namespace Quorvelant::Rdbms
{
std::wstring FormatExceptionMessage(SQLSMALLINT returnCode, const std::wstring& message, const std::wstring& details)
{
    std::wstring text = L"ReturnCode = " + std::to_wstring(returnCode) + L", Message = " + message;
    // Empty details add no blank lines.
    if (!details.empty())
        text += L"\n\n" + details;
    return text;
}

ExceptionBase::ExceptionBase(SQLSMALLINT returnCode, const std::wstring& message,
                             const std::vector<DiagnosticRecord>& records)
    : std::runtime_error(
        Platform::WideToUtf8(FormatExceptionMessage(returnCode, message, FormatDiagnosticRecords(records)))),
      returnCode(returnCode), records(records)
{
}
} // namespace Quorvelant::Rdbms
