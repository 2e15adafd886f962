#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstddef>
#include <optional>
#include <source_location>

// The ODBC steps that the engine's repository, source and target connections and its extracts share.

// The first diagnostic record of the most specific handle given.
struct OdbcError
{
    char state[6] = {};
    SQLINTEGER nativeError = 0;
    char message[512] = {};
};

// The handles a diagnostic is read from; the most specific one that is set counts.
struct OdbcHandles
{
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    // At most the size of OdbcError::message, its terminating zero included.
    size_t messageBytes = sizeof(OdbcError::message);
};

// What failed: the call, the input it was given (a data source, a statement, a column) and the driver's
// diagnostic. Never holds a password.
struct OdbcFailure
{
    const char* call = "";
    CString input;
    SQLRETURN returnCode = SQL_ERROR;
    OdbcError error;

    // "<call> failed for <input>. <SQLSTATE>. <message>"
    CString Describe() const;
};

// messageBytes (at most the size of OdbcError::message) limits the message, its terminating zero included.
OdbcError ReadOdbcError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement,
                        size_t messageBytes = sizeof(OdbcError::message));

// The one check of an engine ODBC call: nothing when it succeeded (with or without information), else what
// failed. Built with YVD_ODBC_TRACE, every checked call is written to standard error with its place.
std::optional<OdbcFailure> CheckOdbc(SQLRETURN returnCode, const char* call, const CString& input,
                                     const OdbcHandles& handles,
                                     std::source_location where = std::source_location::current());

// One information text of a connection, asked with a 128-byte buffer; empty when the driver gives none.
CString InfoText(SQLHDBC connection, SQLUSMALLINT infoType);

// Seconds a connect may take before it fails: YVD_LOGIN_TIMEOUT when it is a positive whole number, else 30.
int LoginTimeoutSeconds();

// Connects the handle with the texts in wide form, through the back end of the architecture, within the
// login time-out.
SQLRETURN ConnectDataSource(SQLHDBC connection, const char* dataSource, const char* user, const char* password,
                            Quorvelant::Architecture architecture);
