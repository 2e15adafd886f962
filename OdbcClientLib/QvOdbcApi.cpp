/*
 * Exports the client library's ODBC entry points and routes each one to QvOdbcDispatcher. Handles
 * cross the boundary as pointer-width numbers that the dispatcher keys its tables on: Value turns
 * a handle into a uint64_t and ToHandle turns one back. Statement calls other than allocation and
 * freeing, and the GetInfo calls, find the owning back end and that back end's own handle, then
 * call IQvOdbcBackEnd directly. Allocation, connecting, freeing and diagnostics go to dispatcher
 * methods. Except for SQLAllocEnv, QvOdbcListDataSources and QvOdbcGetMaxRowSize, the work runs
 * inside dispatcher.Guard, and the checks here report errors by throwing inside it.
 */
#include "OdbcClientLib/QvOdbcApi.h"

#include "OdbcClientLib/QvOdbcDispatcher.h"

#include <cstdint>
#include <stdexcept>
#include <tuple>

namespace QvOdbc
{
using Quorvelant::IQvOdbcBackEnd;
using Quorvelant::QvOdbcDispatcher;
using Quorvelant::QvOdbcHandle;

namespace
{
// Widens through uintptr_t, so the same handle always maps to the same integer key.
uint64_t Value(SQLHANDLE handle)
{
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
}

// The inverse of Value: turns a number the dispatcher returned into the handle the caller sees.
template <typename Handle>
Handle ToHandle(uint64_t value)
{
    return reinterpret_cast<Handle>(static_cast<uintptr_t>(value));
}

// A call that goes straight to the back end that serves the statement.
template <typename Call>
SQLRETURN OnStatement(SQLHSTMT statement, Call&& call)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    return dispatcher.Guard([&] {
        // An unknown statement yields a BackEndHandle with no back end. That becomes a logic_error
        // thrown inside Guard, not an SQL_INVALID_HANDLE return.
        const QvOdbcDispatcher::BackEndHandle owner = dispatcher.FindStatement(Value(statement));
        if (!owner.backEnd)
            throw std::logic_error("invalid statement handle");
        return call(*owner.backEnd, owner.handle);
    });
}

// Like OnStatement, but for connections: an unconnected or unknown connection has no back end
// here. The error text names GetInfo because only the GetInfo entry points use this helper.
template <typename Call>
SQLRETURN OnConnectedConnection(SQLHDBC connection, Call&& call)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    return dispatcher.Guard([&] {
        const QvOdbcDispatcher::BackEndHandle owner = dispatcher.FindConnection(Value(connection));
        if (!owner.backEnd)
            throw std::logic_error("Cannot call GetInfo on a disconnected connection handle");
        return call(*owner.backEnd, owner.handle);
    });
}

// The most specific handle given, as (kind, value); kind 0 when all three are null.
std::pair<int, uint64_t> ErrorQueryTarget(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement)
{
    // The statement wins over the connection, and the connection over the environment: all three
    // set gives (SQL_HANDLE_STMT, statement), while environment alone gives (SQL_HANDLE_ENV,
    // environment).
    if (statement)
        return {SQL_HANDLE_STMT, Value(statement)};
    if (connection)
        return {SQL_HANDLE_DBC, Value(connection)};
    if (environment)
        return {SQL_HANDLE_ENV, Value(environment)};
    return {0, 0};
}

// The frame of the error queries: both buffers start empty, the most specific handle given is queried.
template <typename Char, typename Query>
SQLRETURN ErrorQuery(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, Char* state, Char* message,
                     SQLSMALLINT messageBufferLength, Query query)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // state is cleared whenever it is given, message only when its buffer has room. Both are
    // cleared before the lookup, so even an invalid-handle return leaves empty text.
    if (state)
        state[0] = 0;
    if (message && messageBufferLength > 0)
        message[0] = 0;
    // Plain variables, not a structured binding: clang-tidy (clang 14) cannot capture a binding in a lambda.
    int kind = 0;
    uint64_t value = 0;
    std::tie(kind, value) = ErrorQueryTarget(environment, connection, statement);
    // With no handle at all, returns without entering Guard or querying the dispatcher.
    if (kind == 0)
        return SQL_INVALID_HANDLE;
    return dispatcher.Guard([&] { return query(dispatcher, kind, value); });
}
} // namespace

SQLRETURN SQLAllocEnv(SQLHENV* environment)
{
    // A null output pointer returns SQL_ERROR before the dispatcher is touched.
    if (!environment)
        return SQL_ERROR;
    // Nothing is caught here: a failure to make the dispatcher or an entry ends the process.
    return [environment]() noexcept {
        *environment = ToHandle<SQLHENV>(QvOdbcDispatcher::Instance().AllocEnvironment());
        return SQLRETURN{SQL_SUCCESS};
    }();
}

SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // Cleared before Guard, so the caller sees a null handle whenever allocation fails; a null
    // pointer instead fails CheckPrecondition with code 163 inside Guard.
    if (connection)
        *connection = SQL_NULL_HDBC;
    return dispatcher.Guard([&] {
        QvOdbcDispatcher::CheckPrecondition(connection != nullptr, 163);
        *connection = ToHandle<SQLHDBC>(dispatcher.AllocConnection(Value(environment)));
        return SQLRETURN{SQL_SUCCESS};
    });
}

SQLRETURN QvOdbcConnect(SQLHDBC connection, const SQLWCHAR* dataSource, const SQLWCHAR* user, const SQLWCHAR* password,
                        int architecture)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // The architecture goes to the dispatcher's Connect together with the three zero-terminated
    // texts.
    return dispatcher.Guard(
        [&] { return dispatcher.Connect(Value(connection), dataSource, user, password, architecture); });
}

SQLRETURN SQLDisconnect(SQLHDBC connection)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // Disconnect and the two Free calls hand the caller's handle value to the dispatcher instead
    // of looking up a back end here.
    return dispatcher.Guard([&] { return dispatcher.Disconnect(Value(connection)); });
}

SQLRETURN SQLFreeConnect(SQLHDBC connection)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    return dispatcher.Guard([&] { return dispatcher.FreeConnection(Value(connection)); });
}

SQLRETURN SQLFreeEnv(SQLHENV environment)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    return dispatcher.Guard([&] { return dispatcher.FreeEnvironment(Value(environment)); });
}

SQLRETURN SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // Cleared first, as in SQLAllocConnect; the dispatcher writes the new handle through the
    // pointer itself.
    if (statement)
        *statement = SQL_NULL_HSTMT;
    return dispatcher.Guard([&] { return dispatcher.AllocStatement(Value(connection), statement); });
}

SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // Goes through the dispatcher with the option, not straight to the back end like the other
    // statement calls.
    return dispatcher.Guard([&] { return dispatcher.FreeStatement(Value(statement), option); });
}

SQLRETURN SQLExecDirectA(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    // text and length pass through unchanged, so length may still be SQL_NTS.
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.ExecDirectA(handle, text, length);
    });
}

SQLRETURN SQLExecDirectW(SQLHSTMT statement, SQLWCHAR* text, SQLINTEGER length)
{
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.ExecDirectW(handle, text, length);
    });
}

SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer, SQLLEN bufferLength,
                     SQLLEN* indicator)
{
    // The caller's buffer and indicator pointers reach the back end as given, which fills them on
    // later fetches.
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.BindCol(handle, column, cType, buffer, bufferLength, indicator);
    });
}

SQLRETURN SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType,
                           SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT decimalDigits, SQLPOINTER buffer,
                           SQLLEN bufferLength, SQLLEN* indicator)
{
    // Pointers and sizes pass through untouched; the back end reads the buffer when the statement
    // executes.
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.BindParameter(handle, number, ioType, cType, sqlType, columnSize, decimalDigits, buffer,
                                     bufferLength, indicator);
    });
}

SQLRETURN SQLFetch(SQLHSTMT statement)
{
    return OnStatement(statement, [](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) { return backEnd.Fetch(handle); });
}

SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount)
{
    return OnStatement(
        statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) { return backEnd.RowCount(handle, rowCount); });
}

SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount)
{
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.NumResultCols(handle, columnCount);
    });
}

SQLRETURN SQLDescribeColA(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,
                          SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* columnSize,
                          SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.DescribeColA(handle, column, name, nameBufferLength, nameLength, dataType, columnSize,
                                    decimalDigits, nullable);
    });
}

SQLRETURN SQLColAttributesA(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field, SQLPOINTER characterAttribute,
                            SQLSMALLINT bufferLength, SQLSMALLINT* stringLength, SQLLEN* numericAttribute)
{
    // The interface has only a wide column-attribute call, so this narrow entry point serves a
    // single numeric field.
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        // The display size is a number, so the wide call answers it without any text to convert.
        if (field != SQL_COLUMN_DISPLAY_SIZE)
            throw std::runtime_error("SQLColAttributesA only works for SQL_COLUMN_DISPLAY_SIZE");
        return backEnd.ColAttributesW(handle, column, field, characterAttribute, bufferLength, stringLength,
                                      numericAttribute);
    });
}

SQLRETURN SQLTablesW(SQLHSTMT statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                     SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* tableType,
                     SQLSMALLINT tableTypeLength)
{
    return OnStatement(statement, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.TablesW(handle, catalog, catalogLength, schema, schemaLength, table, tableLength, tableType,
                               tableTypeLength);
    });
}

SQLRETURN SQLGetInfoA(SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value, SQLSMALLINT bufferLength,
                      SQLSMALLINT* stringLength)
{
    // GetInfo needs a connected connection, so it uses OnConnectedConnection instead of
    // OnStatement-style lookup of a statement.
    return OnConnectedConnection(connection, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.GetInfoA(handle, infoType, value, bufferLength, stringLength);
    });
}

SQLRETURN SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value, SQLSMALLINT bufferLength,
                      SQLSMALLINT* stringLength)
{
    return OnConnectedConnection(connection, [&](IQvOdbcBackEnd& backEnd, QvOdbcHandle handle) {
        return backEnd.GetInfoW(handle, infoType, value, bufferLength, stringLength);
    });
}

SQLRETURN SQLSetConnectOptionA(SQLHDBC connection, SQLUSMALLINT option, SQLULEN value)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    return dispatcher.Guard([&] {
        // Any other option throws inside Guard; the login timeout goes to the dispatcher without a
        // back-end lookup here.
        if (option != SQL_LOGIN_TIMEOUT)
            throw std::runtime_error("SQLSetConnectOptionA only works with SQL_LOGIN_TIMEOUT");
        return dispatcher.SetConnectOption(Value(connection), option, value);
    });
}

SQLRETURN SQLErrorA(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* state,
                    SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                    SQLSMALLINT* messageLength)
{
    // The narrow form uses the dispatcher's GetErrorA.
    return ErrorQuery(environment, connection, statement, state, message, messageBufferLength,
                      [&](QvOdbcDispatcher& dispatcher, int kind, uint64_t value) {
                          return dispatcher.GetErrorA(kind, value, state, nativeError, message, messageBufferLength,
                                                      messageLength);
                      });
}

SQLRETURN SQLErrorW(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLWCHAR* state,
                    SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT messageBufferLength,
                    SQLSMALLINT* messageLength)
{
    return ErrorQuery(environment, connection, statement, state, message, messageBufferLength,
                      [&](QvOdbcDispatcher& dispatcher, int kind, uint64_t value) {
                          // The wide form shares GetDiagnosticW with SQLGetDiagRecW, passing -1
                          // where that call passes the caller's record number.
                          return dispatcher.GetDiagnosticW(kind, value, -1, state, nativeError, message,
                                                           messageBufferLength, messageLength);
                      });
}

SQLRETURN SQLGetDiagRecW(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT recordNumber, SQLWCHAR* state,
                         SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
{
    QvOdbcDispatcher& dispatcher = QvOdbcDispatcher::Instance();
    // Unlike ErrorQuery, this clears neither output buffer and passes handleType and handle to the
    // dispatcher as given.
    return dispatcher.Guard([&] {
        return dispatcher.GetDiagnosticW(handleType, Value(handle), recordNumber, state, nativeError, message,
                                         bufferLength, textLength);
    });
}

std::vector<std::pair<std::wstring, std::wstring>> QvOdbcListDataSources(int architecture)
{
    // Not wrapped in Guard, so any exception from the dispatcher reaches the caller.
    return QvOdbcDispatcher::Instance().ListDataSources(architecture);
}

std::optional<size_t> QvOdbcGetMaxRowSize(SQLHDBC connection, SQLUSMALLINT columnCount)
{
    // Also outside Guard; an empty result means the connection's back end sets no row-size limit.
    return QvOdbcDispatcher::Instance().GetMaxRowSize(Value(connection), columnCount);
}
} // namespace QvOdbc
