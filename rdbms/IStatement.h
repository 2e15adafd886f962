#pragma once

#include "rdbms/ColumnBinding.h"
#include "rdbms/DiagnosticRecord.h"
#include "rdbms/IDataType.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class IConnection;

enum class StatementResult
{
    Success = 0,
    SuccessWithInfo = 1,
    NoData = 2,
};

// One entry of a parameter list; its parameter number is its position plus one.
struct ParameterBinding
{
    SQLSMALLINT inputOutputType = SQL_PARAM_INPUT;
    // Empty: derived from the buffer's C type.
    std::optional<std::int32_t> sqlType;
    // Not owned.
    IDataType* data = nullptr;
    size_t itemCount = 1;
    SQLSMALLINT decimalDigits = 0;
};

// The first error of the statement's handles as SQLErrorW reports it.
struct ErrorInfo
{
    SQLSMALLINT returnCode = 0;
    SQLWCHAR state[6] = {};
    SQLINTEGER nativeError = 0;
    std::wstring message;
};

// One ODBC statement on a connection, which it keeps alive. Wide SQL text runs directly; result columns are
// bound to caller-owned buffers that must outlive the binding.
class IStatement
{
public:
    virtual ~IStatement() = default;
    // Closes any open cursor first; bindings stay in force.
    virtual StatementResult Execute(const std::wstring& sql) = 0;
    virtual int GetResultColumnCount() = 0;
    virtual StatementResult Fetch() = 0;
    virtual SQLRETURN CloseCursor() = 0;
    virtual std::vector<DiagnosticRecord> GetDiagnostics() const = 0;
    virtual ErrorInfo GetErrorInfo() = 0;
    // Empty when the driver cannot tell.
    virtual std::unique_ptr<int> GetRowCount() = 0;
    virtual const std::shared_ptr<IConnection>& GetConnection() const = 0;
    // Unbinds every column, then binds entry i as result column i + 1.
    virtual void BindColumns(const std::vector<ColumnBinding>& columns) = 0;
    virtual void BindParameters(const std::vector<ParameterBinding>& parameters) = 0;
    // Releases every bound parameter, so that no later run reads buffers that may be gone. Never throws: it
    // runs where those buffers go out of scope. The driver's result; a failure means a broken handle.
    virtual SQLRETURN ResetParameters() noexcept = 0;
    // Called with every SQL text before it runs.
    virtual void SetTraceCallback(std::function<void(const std::wstring&)> callback) = 0;
};

std::shared_ptr<IStatement> MakeStatement(std::shared_ptr<IConnection> connection);
} // namespace Quorvelant::Rdbms
