/*
 * Wraps the ODBC calls the engine makes. It reads the login timeout from the environment and turns
 * a failed return code into a record of the call, its input and the driver's diagnostic. It also
 * reads connection information as text, and connects to a data source with a login timeout, wiping
 * the password afterwards.
 */
#include "loader/EngineOdbc.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/Environment.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// Without a limit a server that takes the connection and never answers would hold the run for good.
constexpr int DefaultLoginTimeoutSeconds = 30;
constexpr const char* LoginTimeoutVariable = "YVD_LOGIN_TIMEOUT";
} // namespace

int LoginTimeoutSeconds()
{
    const auto text = Quorvelant::Platform::GetEnv(LoginTimeoutVariable);
    // The value is taken only as one to six digits, so std::stoi can neither throw nor overflow.
    // Example: "45" gives 45, while "", "1234567", "-5" or "4s" give 30.
    if (!text || text->empty() || text->size() > 6 || text->find_first_not_of("0123456789") != std::string::npos)
    {
        return DefaultLoginTimeoutSeconds;
    }
    const int seconds = std::stoi(*text);
    // Zero, written as "0" or "000", also falls back to the default.
    return seconds > 0 ? seconds : DefaultLoginTimeoutSeconds;
}

CString OdbcFailure::Describe() const
{
    CString text;
    // Example: "SQLConnect failed for SALES. 08001. " followed by the driver's message.
    text.Format("%s failed for %s. %s. %s", call, input.GetString(), error.state, error.message);
    return text;
}

OdbcError ReadOdbcError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, size_t messageBytes)
{
    OdbcError error;
    // The driver is given one byte less than the room, leaving space for the terminating zero; the
    // room is never more than the record's message field.
    const size_t bytes = std::min(messageBytes, sizeof error.message);
    SQLSMALLINT length = 0;
    // A diagnostic that cannot be read leaves the record empty, which is all a caller can report then.
    QvOdbc::SQLErrorA(environment, connection, statement, reinterpret_cast<SQLCHAR*>(error.state), &error.nativeError,
                      reinterpret_cast<SQLCHAR*>(error.message), static_cast<SQLSMALLINT>(bytes - 1), &length);
    return error;
}

std::optional<OdbcFailure> CheckOdbc(SQLRETURN returnCode, const char* call, const CString& input,
                                     const OdbcHandles& handles, [[maybe_unused]] std::source_location where)
{
#ifdef YVD_ODBC_TRACE
    std::fprintf(stderr, "%s:%u %s(%s) = %d\n", where.file_name(), static_cast<unsigned>(where.line()), call,
                 input.GetString(), static_cast<int>(returnCode));
#endif
    if (SQL_SUCCEEDED(returnCode))
    {
        return std::nullopt;
    }
    OdbcFailure failure;
    failure.call = call;
    failure.input = input;
    failure.returnCode = returnCode;
    // With an invalid handle no diagnostic can be read, so the error record stays empty.
    if (returnCode != SQL_INVALID_HANDLE)
    {
        failure.error = ReadOdbcError(handles.environment, handles.connection, handles.statement, handles.messageBytes);
    }
    return failure;
}

CString InfoText(SQLHDBC connection, SQLUSMALLINT infoType)
{
    char buffer[128] = {};
    SQLSMALLINT length = 0;
    // On failure the text is empty, the same as an empty answer.
    if (!SQL_SUCCEEDED(QvOdbc::SQLGetInfoA(connection, infoType, buffer, sizeof buffer, &length)))
    {
        return CString();
    }
    // strnlen bounds the text by the buffer even if the driver left no terminating zero; a longer
    // answer is cut to the buffer.
    return CString(buffer, static_cast<int>(strnlen(buffer, sizeof buffer)));
}

SQLRETURN ConnectDataSource(SQLHDBC connection, const char* dataSource, const char* user, const char* password,
                            Quorvelant::Architecture architecture)
{
    using Quorvelant::Platform::Utf8ToSqlW;
    // The connect takes wide texts, so each one is converted from UTF-8 first.
    const auto wideDataSource = Utf8ToSqlW(dataSource);
    const auto wideUser = Utf8ToSqlW(user);
    auto widePassword = Utf8ToSqlW(password);
    // Kept by the handle (and by the helper, which replays it) until the connect.
    QvOdbc::SQLSetConnectOptionA(connection, SQL_LOGIN_TIMEOUT, static_cast<SQLULEN>(LoginTimeoutSeconds()));
    const SQLRETURN rc = QvOdbc::QvOdbcConnect(connection, wideDataSource.c_str(), wideUser.c_str(),
                                               widePassword.c_str(), static_cast<int>(architecture));
    // The wide copy of the password is wiped whatever the connect returned.
    Quorvelant::WipeMemory(widePassword.data(), widePassword.size() * sizeof(SQLWCHAR));
    return rc;
}
