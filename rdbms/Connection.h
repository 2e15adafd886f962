#pragma once

#include "rdbms/IConnection.h"

#include <sql.h>

#include <memory>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class Connection : public IConnection, public std::enable_shared_from_this<Connection>
{
public:
    // Allocates a handle on the environment (an Environment of this layer) and connects it.
    Connection(std::shared_ptr<IEnvironment> environment, const std::wstring& dataSource, const std::wstring& user,
               const std::wstring& password, int architecture);
    // Over a connected handle that is never disconnected or freed here.
    Connection(SQLHDBC handle, std::shared_ptr<IEnvironment> environment);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::shared_ptr<IStatement> CreateStatement() override;
    std::vector<DiagnosticRecord> GetDiagnostics() const override;
    const std::shared_ptr<IEnvironment>& GetEnvironment() const override;
    std::vector<int> GetDatabaseTypes() override;
    std::wstring GetDriverName() override;
    std::wstring GetDriverVersion() override;
    std::wstring GetDatabaseName() override;
    std::wstring GetDbmsName() override;
    std::wstring GetDbmsVersion() override;
    std::wstring GetServerName() override;

    SQLHDBC GetHandle() const { return handle; }

private:
    // A text of SQLGetInfoW. Only the wide call is used: some drivers break when one connection mixes both.
    std::wstring GetInfoString(SQLUSMALLINT infoType);

    std::shared_ptr<IEnvironment> environment;
    SQLHDBC handle = SQL_NULL_HDBC;
    bool notOwned = false;
};

// The repository kinds whose names appear in the DBMS text (name and version) and driver text (name and
// version), in the order Oracle 5, DB2 3, SQL Server 2, Teradata 4; the search is case-sensitive.
std::vector<int> DetectDatabaseTypes(const std::wstring& dbmsText, const std::wstring& driverText);

// "Failed to connect to the Data Source [dsn] as [user]", and the driver's records on the following lines.
std::wstring FormatConnectFailureMessage(const std::wstring& dataSource, const std::wstring& user,
                                         const std::vector<DiagnosticRecord>& records);
} // namespace Quorvelant::Rdbms
