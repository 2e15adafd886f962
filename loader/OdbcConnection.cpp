/*
 * Owns one ODBC connection handle on an environment it borrows. Allocate obtains the handle,
 * Connect opens it, and Release disconnects and frees it; the destructor also calls Release.
 * Failures come back as an OdbcFailure built by CheckOdbc from the handles its diagnostics can be
 * read from.
 */
#include "loader/OdbcConnection.h"

#include "OdbcClientLib/QvOdbcApi.h"

OdbcConnection::~OdbcConnection()
{
    Release();
}

std::optional<OdbcFailure> OdbcConnection::Allocate(SQLHENV environment, const CString& dataSource, size_t messageBytes)
{
    // Releasing first keeps a second Allocate from leaking the previous handle. The environment is
    // remembered so Connect can pass it for diagnostics.
    Release();
    this->environment = environment;
    std::optional<OdbcFailure> failure =
        CheckOdbc(QvOdbc::SQLAllocConnect(environment, &connection), "SQLAllocConnect", dataSource,
                  OdbcHandles{environment, SQL_NULL_HDBC, SQL_NULL_HSTMT, messageBytes});
    if (failure)
    {
        // The reset keeps Release from freeing a handle that was never allocated.
        connection = SQL_NULL_HDBC;
    }
    return failure;
}

std::optional<OdbcFailure> OdbcConnection::Connect(const char* dataSource, const char* user, const char* password,
                                                   Quorvelant::Architecture architecture, size_t messageBytes)
{
    // The connection handle is passed along so the connect's diagnostic is read from it.
    return CheckOdbc(ConnectDataSource(connection, dataSource, user, password, architecture), "SQLConnect",
                     CString(dataSource), OdbcHandles{environment, connection, SQL_NULL_HSTMT, messageBytes});
}

void OdbcConnection::Release()
{
    if (connection == SQL_NULL_HDBC)
    {
        return;
    }
    // A release that fails leaves nothing to undo: the handle is forgotten either way. Disconnecting a
    // handle that never connected only returns an error.
    QvOdbc::SQLDisconnect(connection);
    QvOdbc::SQLFreeConnect(connection);
    connection = SQL_NULL_HDBC;
}
