#include "loader/OdbcConnection.h"

#include "OdbcClientLib/QvOdbcApi.h"

OdbcConnection::~OdbcConnection()
{
    Release();
}

std::optional<OdbcFailure> OdbcConnection::Allocate(SQLHENV environment, const CString& dataSource, size_t messageBytes)
{
    Release();
    environment_ = environment;
    std::optional<OdbcFailure> failure =
        CheckOdbc(QvOdbc::SQLAllocConnect(environment_, &connection_), "SQLAllocConnect", dataSource,
                  OdbcHandles{environment_, SQL_NULL_HDBC, SQL_NULL_HSTMT, messageBytes});
    if (failure)
    {
        connection_ = SQL_NULL_HDBC;
    }
    return failure;
}

std::optional<OdbcFailure> OdbcConnection::Connect(const char* dataSource, const char* user, const char* password,
                                                   Quorvelant::Architecture architecture, size_t messageBytes)
{
    return CheckOdbc(ConnectDataSource(connection_, dataSource, user, password, architecture), "SQLConnect",
                     CString(dataSource), OdbcHandles{environment_, connection_, SQL_NULL_HSTMT, messageBytes});
}

void OdbcConnection::Release()
{
    if (connection_ == SQL_NULL_HDBC)
    {
        return;
    }
    // A release that fails leaves nothing to undo: the handle is forgotten either way. Disconnecting a
    // handle that never connected only returns an error.
    QvOdbc::SQLDisconnect(connection_);
    QvOdbc::SQLFreeConnect(connection_);
    connection_ = SQL_NULL_HDBC;
}
