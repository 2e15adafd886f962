#pragma once

#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The ODBC calls of the whole system. They carry the ODBC names and signatures but live in their own
// namespace, because the process never links the driver manager: call them qualified, QvOdbc::SQLFetch(h).
// Handles are virtual values of the bridge's dispatcher, not driver handles.
namespace QvOdbc
{
SQLRETURN SQLAllocEnv(SQLHENV* environment);
SQLRETURN SQLAllocConnect(SQLHENV environment, SQLHDBC* connection);
// Binds the connection to the back end of that architecture (0 "32", 1 "64") and connects it.
SQLRETURN QvOdbcConnect(SQLHDBC connection, const SQLWCHAR* dataSource, const SQLWCHAR* user, const SQLWCHAR* password,
                        int architecture);
SQLRETURN SQLDisconnect(SQLHDBC connection);
SQLRETURN SQLFreeConnect(SQLHDBC connection);
SQLRETURN SQLFreeEnv(SQLHENV environment);
SQLRETURN SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement);
SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option);
SQLRETURN SQLExecDirectA(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length);
SQLRETURN SQLExecDirectW(SQLHSTMT statement, SQLWCHAR* text, SQLINTEGER length);
SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer, SQLLEN bufferLength,
                     SQLLEN* indicator);
SQLRETURN SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType,
                           SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT decimalDigits, SQLPOINTER buffer,
                           SQLLEN bufferLength, SQLLEN* indicator);
SQLRETURN SQLFetch(SQLHSTMT statement);
SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* rowCount);
SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* columnCount);
SQLRETURN SQLDescribeColA(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT nameBufferLength,
                          SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* columnSize,
                          SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable);
// Serves only SQL_COLUMN_DISPLAY_SIZE (6).
SQLRETURN SQLColAttributesA(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field, SQLPOINTER characterAttribute,
                            SQLSMALLINT bufferLength, SQLSMALLINT* stringLength, SQLLEN* numericAttribute);
SQLRETURN SQLTablesW(SQLHSTMT statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                     SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* tableType,
                     SQLSMALLINT tableTypeLength);
SQLRETURN SQLGetInfoA(SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value, SQLSMALLINT bufferLength,
                      SQLSMALLINT* stringLength);
SQLRETURN SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT infoType, SQLPOINTER value, SQLSMALLINT bufferLength,
                      SQLSMALLINT* stringLength);
// Serves only SQL_LOGIN_TIMEOUT (103); on an unconnected handle it is kept and replayed at connect.
SQLRETURN SQLSetConnectOptionA(SQLHDBC connection, SQLUSMALLINT option, SQLULEN value);
SQLRETURN SQLErrorA(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* state,
                    SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT messageBufferLength,
                    SQLSMALLINT* messageLength);
SQLRETURN SQLErrorW(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLWCHAR* state,
                    SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT messageBufferLength,
                    SQLSMALLINT* messageLength);
SQLRETURN SQLGetDiagRecW(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT recordNumber, SQLWCHAR* state,
                         SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength, SQLSMALLINT* textLength);
// Data sources of that architecture as (name, description), in the driver manager's order. Throws.
std::vector<std::pair<std::wstring, std::wstring>> QvOdbcListDataSources(int architecture);
// Largest data bytes one fetched row of that many columns may carry; empty for no limit. Throws.
std::optional<size_t> QvOdbcGetMaxRowSize(SQLHDBC connection, SQLUSMALLINT columnCount);
} // namespace QvOdbc
