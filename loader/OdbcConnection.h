#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"
#include "loader/EngineOdbc.h"
#include "platform/CString.h"

#include <sql.h>

#include <optional>

// An ODBC connection of the engine on an environment it does not own: disconnected and freed on every way
// out.
class OdbcConnection
{
public:
    OdbcConnection() = default;
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Allocates the handle on the environment (a previous connection is released first) and connects it;
    // messageBytes limits the diagnostic message of a failure. The handle stays allocated after a failed
    // connect, so that its diagnostic can still be read, until Release.
    std::optional<OdbcFailure> Allocate(SQLHENV environment, const CString& dataSource, size_t messageBytes);
    std::optional<OdbcFailure> Connect(const char* dataSource, const char* user, const char* password,
                                       Quorvelant::Architecture architecture, size_t messageBytes);
    void Release();
    SQLHDBC Handle() const { return connection; }

private:
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
};
