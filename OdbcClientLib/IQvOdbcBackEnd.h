/*
 * Declares the abstract driver-manager back end that the client library forwards ODBC calls to.
 * Apart from GetArchitecture and GetMaxRowSize, each method mirrors one ODBC or installer function
 * with its parameters. The environment, connection and statement handles are QvOdbcHandle values
 * issued by that same back end. Callers such as the QvOdbcApi entry points first find the owning
 * back end and its handle, then call through this interface. Results come back as SQLRETURN codes,
 * and output buffers and length pointers follow the rules of the matching ODBC function.
 */
#pragma once

#include "OdbcBridgeCommonLib/Architecture.h"

#include <sql.h>
#include <sqlext.h>

#include <cstddef>
#include <optional>

namespace Quorvelant
{
// A back end's own ODBC handle (environment, connection or statement), one pointer wide. It is meaningful
// only together with the back end that issued it.
using QvOdbcHandle = SQLHANDLE;

// The calls the bridge can forward to a driver manager. Operations keep the slot order of the original
// interface so that both back ends line up one to one.
class IQvOdbcBackEnd
{
public:
    // Virtual, so a back end can be destroyed through an interface pointer.
    virtual ~IQvOdbcBackEnd() = default;
    // Reports, as an int, the architecture this back end serves.
    virtual int GetArchitecture() = 0;
    // Most data bytes one fetched row of that many columns may carry; empty for no limit.
    virtual std::optional<size_t> GetMaxRowSize(SQLUSMALLINT columnCount) = 0;
    // The Free calls take handles from this back end's own Alloc calls; after success the handle
    // must not be used again.
    virtual SQLRETURN FreeEnv(QvOdbcHandle environment) = 0;
    virtual SQLRETURN FreeConnect(QvOdbcHandle connection) = 0;
    // On success stores a new back-end environment handle through the pointer; AllocConnect then
    // allocates connections from it.
    virtual SQLRETURN AllocEnv(QvOdbcHandle* environment) = 0;
    virtual SQLRETURN AllocConnect(QvOdbcHandle environment, QvOdbcHandle* connection) = 0;
    // The three texts are zero-terminated.
    virtual SQLRETURN ConnectW(QvOdbcHandle connection, const SQLWCHAR* dataSource, const SQLWCHAR* user,
                               const SQLWCHAR* password) = 0;
    // Ends the session of a connected handle; the handle itself stays allocated until FreeConnect.
    virtual SQLRETURN Disconnect(QvOdbcHandle connection) = 0;
    // The option follows SQLFreeStmt: SQL_CLOSE, SQL_DROP, SQL_UNBIND or SQL_RESET_PARAMS.
    virtual SQLRETURN FreeStmt(QvOdbcHandle statement, SQLUSMALLINT option) = 0;
    // Enumerates data sources one per call: direction is SQL_FETCH_FIRST or SQL_FETCH_NEXT,
    // lengths count characters, and SQL_NO_DATA ends the list.
    virtual SQLRETURN DataSourcesW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* name,
                                   SQLSMALLINT nameBufferLength, SQLSMALLINT* nameLength, SQLWCHAR* description,
                                   SQLSMALLINT descriptionBufferLength, SQLSMALLINT* descriptionLength) = 0;
    virtual SQLRETURN AllocStmt(QvOdbcHandle connection, QvOdbcHandle* statement) = 0;
    // Moves to the next row and fills the buffers bound with BindCol, so those buffers must stay
    // valid from binding until fetching ends.
    virtual SQLRETURN Fetch(QvOdbcHandle statement) = 0;
    virtual SQLRETURN RowCount(QvOdbcHandle statement, SQLLEN* rowCount) = 0;
    virtual SQLRETURN MoreResults(QvOdbcHandle statement) = 0;
    virtual SQLRETURN Cancel(QvOdbcHandle statement) = 0;
    virtual SQLRETURN NumResultCols(QvOdbcHandle statement, SQLSMALLINT* columnCount) = 0;
    virtual SQLRETURN SetConnectOptionW(QvOdbcHandle connection, SQLUSMALLINT option, SQLULEN value) = 0;
    // The ODBC 2 error call: the most specific non-null handle is queried, and state receives a
    // five-character SQLSTATE plus terminator. bufferLength counts characters for the W form and
    // bytes for the A form.
    virtual SQLRETURN ErrorW(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement, SQLWCHAR* state,
                             SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength,
                             SQLSMALLINT* messageLength) = 0;
    virtual SQLRETURN ErrorA(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement, SQLCHAR* state,
                             SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT bufferLength,
                             SQLSMALLINT* messageLength) = 0;
    // length is SQL_NTS for zero-terminated text or else a count of units.
    virtual SQLRETURN ExecDirectA(QvOdbcHandle statement, SQLCHAR* text, SQLINTEGER length) = 0;
    virtual SQLRETURN ExecDirectW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length) = 0;
    // Deferred binding: buffer and indicator are remembered and written on each Fetch, and
    // bufferLength gives the room for character and binary types.
    virtual SQLRETURN BindCol(QvOdbcHandle statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer,
                              SQLLEN bufferLength, SQLLEN* indicator) = 0;
    // Input buffers and indicators are read when the statement executes, not at bind time; ioType
    // says whether the driver may also write them back.
    virtual SQLRETURN BindParameter(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType,
                                    SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT decimalDigits,
                                    SQLPOINTER buffer, SQLLEN bufferLength, SQLLEN* indicator) = 0;
    // bufferLength and stringLength are byte counts for character answers, in both the A and W
    // forms, as in SQLGetInfo.
    virtual SQLRETURN GetInfoA(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                               SQLSMALLINT bufferLength, SQLSMALLINT* stringLength) = 0;
    virtual SQLRETURN GetInfoW(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                               SQLSMALLINT bufferLength, SQLSMALLINT* stringLength) = 0;
    virtual SQLRETURN ColumnsW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                               SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* column,
                               SQLSMALLINT columnLength) = 0;
    virtual SQLRETURN ColumnsA(QvOdbcHandle statement, SQLCHAR* catalog, SQLSMALLINT catalogLength, SQLCHAR* schema,
                               SQLSMALLINT schemaLength, SQLCHAR* table, SQLSMALLINT tableLength, SQLCHAR* column,
                               SQLSMALLINT columnLength) = 0;
    virtual SQLRETURN DescribeParam(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT* dataType, SQLULEN* size,
                                    SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) = 0;
    virtual SQLRETURN PrepareW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length) = 0;
    // Numeric fields such as SQL_COLUMN_DISPLAY_SIZE answer through numericAttribute and leave
    // characterAttribute unused. SQLColAttributesA relies on this to answer the display size
    // through this wide call.
    virtual SQLRETURN ColAttributesW(QvOdbcHandle statement, SQLUSMALLINT column, SQLUSMALLINT field,
                                     SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,
                                     SQLLEN* numericAttribute) = 0;
    virtual SQLRETURN DescribeColA(QvOdbcHandle statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT bufferLength,
                                   SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* columnSize,
                                   SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) = 0;
    virtual SQLRETURN DescribeColW(QvOdbcHandle statement, SQLUSMALLINT column, SQLWCHAR* name,
                                   SQLSMALLINT bufferLength, SQLSMALLINT* nameLength, SQLSMALLINT* dataType,
                                   SQLULEN* columnSize, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) = 0;
    virtual SQLRETURN TablesW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                              SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* tableType,
                              SQLSMALLINT tableTypeLength) = 0;
    // recordNumber starts at 1; SQL_NO_DATA means no record of that number exists.
    virtual SQLRETURN GetDiagRecW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                  SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength,
                                  SQLSMALLINT* textLength) = 0;
    virtual SQLRETURN GetDiagRecA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber, SQLCHAR* state,
                                  SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT bufferLength,
                                  SQLSMALLINT* textLength) = 0;
    virtual SQLRETURN GetDiagFieldW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                    SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                                    SQLSMALLINT* stringLength) = 0;
    virtual SQLRETURN GetDiagFieldA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                    SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                                    SQLSMALLINT* stringLength) = 0;
    // stringLength is the byte length of a text value, or a marker such as SQL_IS_INTEGER when the
    // value travels in the pointer itself.
    virtual SQLRETURN SetStmtAttrW(QvOdbcHandle statement, SQLINTEGER attribute, SQLPOINTER value,
                                   SQLINTEGER stringLength) = 0;
    virtual SQLRETURN DriversW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* description,
                               SQLSMALLINT descriptionBufferLength, SQLSMALLINT* descriptionLength,
                               SQLWCHAR* attributes, SQLSMALLINT attributesBufferLength,
                               SQLSMALLINT* attributesLength) = 0;
    // An installer call, not a driver-manager one: it returns TRUE on success, and attributes is a
    // list of zero-terminated key=value pairs that ends with an extra 0.
    virtual BOOL ConfigDataSourceW(HWND window, WORD request, const SQLWCHAR* driver, const SQLWCHAR* attributes) = 0;
    // Reads the installer error with number errorNumber after a failed installer call; it returns
    // SQL_NO_DATA when there is no such error.
    virtual SQLRETURN InstallerErrorW(WORD errorNumber, DWORD* errorCode, SQLWCHAR* message, WORD bufferLength,
                                      WORD* messageLength) = 0;
    // completionType is SQL_COMMIT or SQL_ROLLBACK. It applies to one connection or to every
    // connection of an environment, as handleType says.
    virtual SQLRETURN EndTran(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT completionType) = 0;
    virtual SQLRETURN GetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                                      SQLINTEGER bufferLength, SQLINTEGER* stringLength) = 0;
    // As with SetStmtAttrW, stringLength tells a text value's byte length apart from a value
    // carried in the pointer.
    virtual SQLRETURN SetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                                      SQLINTEGER stringLength) = 0;
    // Counts the parameter markers of a prepared statement.
    virtual SQLRETURN NumParams(QvOdbcHandle statement, SQLSMALLINT* parameterCount) = 0;
};
} // namespace Quorvelant
