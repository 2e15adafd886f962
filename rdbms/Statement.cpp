/*
 * Wraps one ODBC statement handle allocated on a Connection and calls the driver through QvOdbc.
 * Execute closes any open cursor and runs wide SQL text directly; Fetch then steps through rows
 * into the buffers that BindColumns registered, and BindParameters registers input buffers that
 * stay bound until ResetParameters. Driver failures throw ExceptionBase carrying this statement,
 * while SQL_NO_DATA comes back as NoData rather than being thrown. The shared connection pointer
 * keeps the connection alive as long as the handle.
 */
#include "rdbms/Statement.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "platform/TextConversion.h"
#include "rdbms/ColumnData.h"
#include "rdbms/Connection.h"
#include "rdbms/Environment.h"
#include "rdbms/ExceptionBase.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvelant::Rdbms
{
namespace
{
// Callers throw on every other failing code before calling this, so the default case is reached
// with SQL_NO_DATA.
StatementResult ToStatementResult(SQLRETURN result)
{
    switch (result)
    {
    case SQL_SUCCESS: return StatementResult::Success;
    case SQL_SUCCESS_WITH_INFO: return StatementResult::SuccessWithInfo;
    default: return StatementResult::NoData;
    }
}
} // namespace

std::shared_ptr<IStatement> MakeStatement(std::shared_ptr<IConnection> connection)
{
    return std::make_shared<Statement>(std::move(connection));
}

// The message length is the smaller of the driver's reported length, with a negative report
// counted as zero, and the position of the first NUL in the buffer. Example: a report of 1500
// units for a 1024-unit buffer stops at the first NUL, or at the buffer's end if there is none.
std::wstring ReadErrorMessage(const SQLWCHAR* buffer, size_t bufferUnits, SQLSMALLINT reportedLength)
{
    const size_t held = static_cast<size_t>(std::find(buffer, buffer + bufferUnits, 0) - buffer);
    const size_t reported = static_cast<size_t>(std::max<SQLSMALLINT>(reportedLength, 0));
    return Platform::SqlWToWide(buffer, std::min(reported, held));
}

Statement::Statement(std::shared_ptr<IConnection> connectionIn) : connection(std::move(connectionIn))
{
    // Only a Connection exposes the ODBC handle needed here; any other IConnection implementation
    // is rejected before a handle is allocated.
    const auto* owner = dynamic_cast<const Connection*>(connection.get());
    if (!owner)
        throw std::runtime_error("Invalid connection object passed to Statement constructor");
    const SQLRETURN result = QvOdbc::SQLAllocStmt(owner->GetHandle(), &handle);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Failed to allocate a new SQL Statement handle", *owner);
}

Statement::~Statement()
{
    // When notOwned is set, the handle is left untouched; otherwise the cursor is closed, the
    // columns are unbound and the handle is dropped, in that order.
    if (!notOwned)
    {
        QvOdbc::SQLFreeStmt(handle, SQL_CLOSE);
        QvOdbc::SQLFreeStmt(handle, SQL_UNBIND);
        QvOdbc::SQLFreeStmt(handle, SQL_DROP);
    }
}

StatementResult Statement::Execute(const std::wstring& sql)
{
    if (traceCallback)
        traceCallback(sql);
    // Closing first lets the statement run again after a query whose rows were not all fetched;
    // column bindings survive the close.
    SQLRETURN result = QvOdbc::SQLFreeStmt(handle, SQL_CLOSE);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Failed to close the associated cursor for a statement handle", *this);
    Platform::SqlWString text = Platform::WideToSqlW(sql);
    result = QvOdbc::SQLExecDirectW(handle, text.data(), SQL_NTS);
    // SQL_NO_DATA, as from an update that touched no rows, is a normal result rather than an
    // error.
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
        throw ExceptionBase(result, L"Execution of a SQL statement returned an error", *this);
    return ToStatementResult(result);
}

int Statement::GetResultColumnCount()
{
    SQLSMALLINT count = 0;
    const SQLRETURN result = QvOdbc::SQLNumResultCols(handle, &count);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Error executing SQLNumResultCols", *this);
    return count;
}

StatementResult Statement::Fetch()
{
    const SQLRETURN result = QvOdbc::SQLFetch(handle);
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
        throw ExceptionBase(result, L"Fetching results from the Server returned an error", *this);
    return ToStatementResult(result);
}

SQLRETURN Statement::CloseCursor()
{
    const SQLRETURN result = QvOdbc::SQLFreeStmt(handle, SQL_CLOSE);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Closing a cursor returned an error", *this);
    return result;
}

std::vector<DiagnosticRecord> Statement::GetDiagnostics() const
{
    return GetDiagnosticRecords(SQL_HANDLE_STMT, handle);
}

ErrorInfo Statement::GetErrorInfo()
{
    ErrorInfo info;
    const auto* owner = dynamic_cast<const Connection*>(connection.get());
    if (!owner)
        return info;
    // The environment handle is needed as well because SQLErrorW takes all three handles; when
    // either cast fails, the empty ErrorInfo comes back with return code 0.
    const auto* environment = dynamic_cast<const Environment*>(owner->GetEnvironment().get());
    if (!environment)
        return info;
    constexpr SQLSMALLINT MessageUnits = 1024;
    SQLWCHAR message[MessageUnits] = {};
    SQLSMALLINT length = 0;
    info.returnCode = QvOdbc::SQLErrorW(environment->GetHandle(), owner->GetHandle(), handle, info.state,
                                        &info.nativeError, message, MessageUnits, &length);
    info.message = ReadErrorMessage(message, MessageUnits, length);
    return info;
}

std::unique_ptr<int> Statement::GetRowCount()
{
    // Some drivers leave the count unwritten (after a CALL, say): -1 then reads as unknown.
    SQLLEN count = -1;
    const SQLRETURN result = QvOdbc::SQLRowCount(handle, &count);
    if (!SQL_SUCCEEDED(result) || count == -1)
        return nullptr;
    return std::make_unique<int>(static_cast<int>(count));
}

const std::shared_ptr<IConnection>& Statement::GetConnection() const
{
    return connection;
}

void Statement::BindColumns(const std::vector<ColumnBinding>& columns)
{
    // Unbinding first removes columns left from an earlier binding, so a shorter list leaves no
    // stale column numbers pointing at buffers.
    SQLRETURN result = QvOdbc::SQLFreeStmt(handle, SQL_UNBIND);
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Failed to unbind the column buffers for a statement handle", *this);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const ColumnBinding& column = columns[i];
        const auto number = static_cast<SQLUSMALLINT>(i + 1);
        // Allocate runs before the buffer, length and indicator are read, because it may resize
        // the buffer those pointers address.
        column.target->Allocate(column.itemCount, column.flags);
        result = QvOdbc::SQLBindCol(handle, number, column.target->GetCType(), column.target->GetBuffer(),
                                    column.target->GetBufferLength(), column.target->GetIndicator());
        if (!SQL_SUCCEEDED(result))
            throw ExceptionBase(result,
                                L"Failed to bind the column [" + column.columnName + L"][" + std::to_wstring(number)
                                    + L"] to a statement handle",
                                *this);
    }
}

void Statement::BindParameters(const std::vector<ParameterBinding>& parameters)
{
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        const ParameterBinding& parameter = parameters[i];
        const auto number = static_cast<SQLUSMALLINT>(i + 1);
        // Parameters are allocated with flags 0; the SQL type comes from the binding when it is
        // set, and otherwise from CTypeToSqlType applied to the buffer's C type.
        parameter.data->Allocate(parameter.itemCount, 0);
        const SQLSMALLINT cType = parameter.data->GetCType();
        const SQLSMALLINT derivedSqlType = CTypeToSqlType(cType);
        const auto sqlType = parameter.sqlType ? static_cast<SQLSMALLINT>(*parameter.sqlType) : derivedSqlType;
        const SQLRETURN result = QvOdbc::SQLBindParameter(
            handle, number, parameter.inputOutputType, cType, sqlType, parameter.data->GetColumnSize(),
            parameter.decimalDigits, parameter.data->GetBuffer(), parameter.data->GetBufferLength(),
            parameter.data->GetIndicator());
        if (!SQL_SUCCEEDED(result))
            throw ExceptionBase(
                result, L"Failed to bind the parameter [" + std::to_wstring(number) + L"] to a statement handle",
                *this);
    }
}

SQLRETURN Statement::ResetParameters() noexcept
{
    return QvOdbc::SQLFreeStmt(handle, SQL_RESET_PARAMS);
}

void Statement::SetTraceCallback(std::function<void(const std::wstring&)> callback)
{
    traceCallback = std::move(callback);
}
} // namespace Quorvelant::Rdbms
