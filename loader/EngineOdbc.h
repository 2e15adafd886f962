#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstddef>

// The ODBC steps that the engine's repository, source and target connections and its extracts share.

// The first diagnostic record of the most specific handle given.
struct OdbcError
{
    char state[6] = {};
    SQLINTEGER nativeError = 0;
    char message[512] = {};
};

// messageBytes (at most the size of OdbcError::message) limits the message, its terminating zero included.
OdbcError ReadOdbcError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement,
                        size_t messageBytes = sizeof(OdbcError::message));

// One information text of a connection, asked with a 128-byte buffer; empty when the driver gives none.
CString InfoText(SQLHDBC connection, SQLUSMALLINT infoType);

// Seconds a connect may take before it fails: YVD_LOGIN_TIMEOUT when it is a positive whole number, else 30.
int LoginTimeoutSeconds();

// Connects the handle with the texts in wide form, through the back end of the architecture, within the
// login time-out.
SQLRETURN ConnectDataSource(SQLHDBC connection, const char* dataSource, const char* user, const char* password,
                            Quorvelant::Architecture architecture);

// Disconnects and frees the connection, then frees the environment; both handles become null.
void ReleaseConnectionHandles(SQLHDBC& connection, SQLHENV& environment);
