#pragma once

#include "rdbms/DiagnosticRecord.h"

#include <sql.h>

#include <memory>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class IEnvironment;
class IStatement;

// A connected ODBC connection; it keeps its environment alive.
class IConnection
{
public:
    virtual ~IConnection() = default;
    virtual std::shared_ptr<IStatement> CreateStatement() = 0;
    virtual std::vector<DiagnosticRecord> GetDiagnostics() const = 0;
    virtual const std::shared_ptr<IEnvironment>& GetEnvironment() const = 0;
    // The repository database kinds (2 SQL Server, 3 DB2, 4 Teradata, 5 Oracle) the driver and DBMS texts show.
    virtual std::vector<int> GetDatabaseTypes() = 0;
    virtual std::wstring GetDriverName() = 0;
    virtual std::wstring GetDriverVersion() = 0;
    virtual std::wstring GetDatabaseName() = 0;
    virtual std::wstring GetDbmsName() = 0;
    virtual std::wstring GetDbmsVersion() = 0;
    virtual std::wstring GetServerName() = 0;
};

// A new connection to the data source through the bridge's back end of that architecture; throws ExceptionBase
// with the driver's records when the connect fails.
std::shared_ptr<IConnection> MakeConnection(std::shared_ptr<IEnvironment> environment, const std::wstring& dataSource,
                                            const std::wstring& user, const std::wstring& password, int architecture);
// Over an already connected handle that stays the caller's: it is never disconnected or freed here.
std::shared_ptr<IConnection> MakeConnectionFromHandle(SQLHDBC handle, std::shared_ptr<IEnvironment> environment);
} // namespace Quorvelant::Rdbms
