#pragma once

#include "rdbms/IStatement.h"

#include <sql.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class Statement : public IStatement, public std::enable_shared_from_this<Statement>
{
public:
    // Allocates a statement handle on the connection (a Connection of this layer).
    explicit Statement(std::shared_ptr<IConnection> connection);
    ~Statement() override;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    StatementResult Execute(const std::wstring& sql) override;
    int GetResultColumnCount() override;
    StatementResult Fetch() override;
    SQLRETURN CloseCursor() override;
    std::vector<DiagnosticRecord> GetDiagnostics() const override;
    ErrorInfo GetErrorInfo() override;
    std::unique_ptr<int> GetRowCount() override;
    const std::shared_ptr<IConnection>& GetConnection() const override;
    void BindColumns(const std::vector<ColumnBinding>& columns) override;
    void BindParameters(const std::vector<ParameterBinding>& parameters) override;
    SQLRETURN ResetParameters() noexcept override;
    void SetTraceCallback(std::function<void(const std::wstring&)> callback) override;

    SQLHSTMT GetHandle() const { return handle; }

private:
    std::shared_ptr<IConnection> connection;
    SQLHSTMT handle = SQL_NULL_HSTMT;
    bool notOwned = false;
    std::function<void(const std::wstring&)> traceCallback;
};

// The characters of an SQLErrorW message buffer of that many units: the reported length, never beyond the
// buffer's zero terminator or its end.
std::wstring ReadErrorMessage(const SQLWCHAR* buffer, size_t bufferUnits, SQLSMALLINT reportedLength);
} // namespace Quorvelant::Rdbms
