/*
 * Loads an ODBC driver manager library and an installer library at run time and forwards each
 * back-end method unchanged to the matching function found in them. The constructor opens both
 * libraries, then looks up every name in the entry-point list, asking the driver manager before
 * the installer. A name that neither library exports is not an error at load: its pointer stays
 * null, and Invoke throws only when that method is called. The destructor closes both libraries,
 * so every resolved pointer is valid only while the object lives. ConnectW differs from plain
 * forwarding by passing counted text lengths, and the architecture and row-size answers are fixed
 * values.
 */
#include "OdbcClientLib/QvOdbcDirectBackEnd.h"

#include "platform/TextConversion.h"

#include <odbcinst.h>

#include <dlfcn.h>

#include <limits>
#include <stdexcept>

// The entry points in the order they are looked up. clang-format rewraps this list differently on every
// run, so it is left as written.
// clang-format off
#define QV_ODBC_ENTRY_POINTS(X)                                                                                        \
    X(SQLAllocConnect)                                                                                                 \
    X(SQLAllocEnv) X(SQLAllocStmt) X(SQLBindCol) X(SQLBindParameter) X(SQLCancel) X(SQLColAttributesW) X(SQLColumnsA)  \
        X(SQLColumnsW) X(SQLConfigDataSourceW) X(SQLConnectA) X(SQLConnectW) X(SQLDataSourcesA) X(SQLDataSourcesW)     \
            X(SQLDescribeColA) X(SQLDescribeColW) X(SQLDescribeParam) X(SQLDriversW) X(SQLDisconnect)                  \
                X(SQLDriverConnectW) X(SQLEndTran) X(SQLErrorA) X(SQLErrorW) X(SQLExecDirectA) X(SQLExecDirectW)       \
                    X(SQLFetch) X(SQLFreeConnect) X(SQLFreeEnv) X(SQLFreeHandle) X(SQLFreeStmt) X(SQLGetConnectAttrW)  \
                        X(SQLGetDiagFieldA) X(SQLGetDiagFieldW) X(SQLGetDiagRecA) X(SQLGetDiagRecW) X(SQLGetInfoA)     \
                            X(SQLGetInfoW) X(SQLInstallerErrorW) X(SQLMoreResults) X(SQLNumParams) X(SQLNumResultCols) \
                                X(SQLPrepareW) X(SQLRowCount) X(SQLSetConnectAttrW) X(SQLSetConnectOptionW)            \
                                    X(SQLSetStmtAttrW) X(SQLTablesW)
// clang-format on

namespace Quorvelant
{
// Holds both library handles and one typed function pointer per listed name. Each pointer's type
// is taken with decltype from the ODBC headers' own declaration, so every call made through it is
// checked against that signature at compile time.
struct QvOdbcDirectBackEnd::EntryPoints
{
    // Handle from dlopen; it is searched before the installer for every name.
    void* driverManager = nullptr;
// Expands to one field per listed name, starting null so that a name that is never found stays
// null and is caught by Invoke.
#define QV_DECLARE_ENTRY_POINT(name) decltype(&::name) name = nullptr;
    QV_ODBC_ENTRY_POINTS(QV_DECLARE_ENTRY_POINT)
#undef QV_DECLARE_ENTRY_POINT
    void* installer = nullptr;
};

namespace
{
// Opens a shared library or throws, so it never returns null. RTLD_NOW resolves all of the
// library's own symbols during dlopen, making a broken dependency fail here rather than at a later
// call; RTLD_LOCAL keeps its symbols from satisfying lookups of libraries loaded afterwards.
void* LoadLibrary(const std::string& name)
{
    void* module = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
    {
        // dlerror can return null, so a fixed text stands in for the reason.
        const char* reason = ::dlerror();
        throw std::runtime_error("Error loading " + name + ": " + (reason ? reason : "unknown error"));
    }
    return module;
}

// The driver manager is asked first, the installer second.
void* FindEntryPoint(void* driverManager, void* installer, const char* name)
{
    // A name exported by both libraries resolves to the driver manager's copy. When neither has
    // it, the installer lookup returns null, which leaves the field null.
    if (void* address = ::dlsym(driverManager, name))
        return address;
    return ::dlsym(installer, name);
}

// unixODBC reads a zero-terminated connect text as if it were at least a data-source name's full size
// (33 units) long, past the end of a shorter one; a counted length keeps it inside the text.
SQLSMALLINT TextLength(const SQLWCHAR* text)
{
    // A null text has nothing to count, so SQL_NTS is passed along with the null pointer.
    if (!text)
        return SQL_NTS;
    const size_t length = Platform::SqlWLength(text);
    // SQLSMALLINT tops out at 32767, so a longer text falls back to SQL_NTS. For example, a 5-unit
    // name gives 5, while a 40000-unit text gives SQL_NTS.
    return length <= static_cast<size_t>(std::numeric_limits<SQLSMALLINT>::max()) ? static_cast<SQLSMALLINT>(length)
                                                                                  : SQLSMALLINT{SQL_NTS};
}

// Guards every forwarded call. A null pointer becomes a runtime_error naming the entry point
// instead of a call through null. The return type follows the function's, which is SQLRETURN for
// most entries and BOOL for the installer's configure call.
template <typename Function, typename... Arguments>
auto Invoke(Function function, const char* name, Arguments... arguments)
{
    if (!function)
        throw std::runtime_error(std::string("The ODBC driver manager has no entry point ") + name);
    return function(arguments...);
}
} // namespace

// The name is stringized only for Invoke's error message. It reads the entryPoints member, so it
// works only inside member functions.
#define QV_CALL(name, ...) Invoke(entryPoints->name, #name, __VA_ARGS__)

// Loads the driver manager first and then the installer. If the installer fails, the destructor
// will not run for a constructor that throws, so the driver manager must be closed here before
// rethrowing. The entryPoints object itself is released by its unique_ptr.
QvOdbcDirectBackEnd::QvOdbcDirectBackEnd(const std::string& driverManagerLibrary, const std::string& installerLibrary)
    : entryPoints(std::make_unique<EntryPoints>())
{
    // If this throws, nothing is open yet and nothing needs closing.
    entryPoints->driverManager = LoadLibrary(driverManagerLibrary);
    try
    {
        entryPoints->installer = LoadLibrary(installerLibrary);
    }
    catch (...)
    {
        ::dlclose(entryPoints->driverManager);
        // Rethrows LoadLibrary's runtime_error unchanged, so the caller still sees which library
        // failed and why.
        throw;
    }
// Casts the void pointer from dlsym to the field's function-pointer type. The lookups run in list
// order, and a missing name leaves a null field.
#define QV_LOAD_ENTRY_POINT(name)                                                                                      \
    entryPoints->name = reinterpret_cast<decltype(entryPoints->name)>(                                                 \
        FindEntryPoint(entryPoints->driverManager, entryPoints->installer, #name));
    QV_ODBC_ENTRY_POINTS(QV_LOAD_ENTRY_POINT)
#undef QV_LOAD_ENTRY_POINT
}

// Closes both libraries unconditionally. After this every entry-point pointer dangles, so no
// forwarded call may run during or after destruction.
QvOdbcDirectBackEnd::~QvOdbcDirectBackEnd()
{
    ::dlclose(entryPoints->driverManager);
    ::dlclose(entryPoints->installer);
}

// Fixed at 1, which is the "64" value in the architecture numbering of QvOdbcConnect.
int QvOdbcDirectBackEnd::GetArchitecture()
{
    return 1;
}

// Ignores the column count and always reports no limit.
std::optional<size_t> QvOdbcDirectBackEnd::GetMaxRowSize(SQLUSMALLINT)
{
    return std::nullopt;
}

SQLRETURN QvOdbcDirectBackEnd::FreeEnv(QvOdbcHandle environment)
{
    return QV_CALL(SQLFreeEnv, environment);
}

SQLRETURN QvOdbcDirectBackEnd::FreeConnect(QvOdbcHandle connection)
{
    return QV_CALL(SQLFreeConnect, connection);
}

SQLRETURN QvOdbcDirectBackEnd::AllocEnv(QvOdbcHandle* environment)
{
    return QV_CALL(SQLAllocEnv, environment);
}

SQLRETURN QvOdbcDirectBackEnd::AllocConnect(QvOdbcHandle environment, QvOdbcHandle* connection)
{
    return QV_CALL(SQLAllocConnect, environment, connection);
}

// Each of the three texts gets its own counted length from TextLength instead of SQL_NTS. A null
// text still goes through as null with SQL_NTS.
SQLRETURN QvOdbcDirectBackEnd::ConnectW(QvOdbcHandle connection, const SQLWCHAR* dataSource, const SQLWCHAR* user,
                                        const SQLWCHAR* password)
{
    // The driver manager's declaration is not const-correct; it only reads the texts.
    return QV_CALL(SQLConnectW, connection, const_cast<SQLWCHAR*>(dataSource), TextLength(dataSource),
                   const_cast<SQLWCHAR*>(user), TextLength(user), const_cast<SQLWCHAR*>(password),
                   TextLength(password));
}

SQLRETURN QvOdbcDirectBackEnd::Disconnect(QvOdbcHandle connection)
{
    return QV_CALL(SQLDisconnect, connection);
}

SQLRETURN QvOdbcDirectBackEnd::FreeStmt(QvOdbcHandle statement, SQLUSMALLINT option)
{
    return QV_CALL(SQLFreeStmt, statement, option);
}

// Forwarded unchanged. As in ODBC, the direction picks either the first or the next data source,
// and SQL_NO_DATA marks the end of the list.
SQLRETURN QvOdbcDirectBackEnd::DataSourcesW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* name,
                                            SQLSMALLINT nameBufferLength, SQLSMALLINT* nameLength,
                                            SQLWCHAR* description, SQLSMALLINT descriptionBufferLength,
                                            SQLSMALLINT* descriptionLength)
{
    return QV_CALL(SQLDataSourcesW, environment, direction, name, nameBufferLength, nameLength, description,
                   descriptionBufferLength, descriptionLength);
}

// The new statement handle is written into the caller's pointer only by the driver manager.
SQLRETURN QvOdbcDirectBackEnd::AllocStmt(QvOdbcHandle connection, QvOdbcHandle* statement)
{
    return QV_CALL(SQLAllocStmt, connection, statement);
}

SQLRETURN QvOdbcDirectBackEnd::Fetch(QvOdbcHandle statement)
{
    return QV_CALL(SQLFetch, statement);
}

SQLRETURN QvOdbcDirectBackEnd::RowCount(QvOdbcHandle statement, SQLLEN* rowCount)
{
    return QV_CALL(SQLRowCount, statement, rowCount);
}

SQLRETURN QvOdbcDirectBackEnd::MoreResults(QvOdbcHandle statement)
{
    return QV_CALL(SQLMoreResults, statement);
}

SQLRETURN QvOdbcDirectBackEnd::Cancel(QvOdbcHandle statement)
{
    return QV_CALL(SQLCancel, statement);
}

SQLRETURN QvOdbcDirectBackEnd::NumResultCols(QvOdbcHandle statement, SQLSMALLINT* columnCount)
{
    return QV_CALL(SQLNumResultCols, statement, columnCount);
}

// Uses the older option-style call rather than SetConnectAttrW. The option and value reach the
// driver manager exactly as given.
SQLRETURN QvOdbcDirectBackEnd::SetConnectOptionW(QvOdbcHandle connection, SQLUSMALLINT option, SQLULEN value)
{
    return QV_CALL(SQLSetConnectOptionW, connection, option, value);
}

// Older error call. The driver manager reads the diagnostics of the most specific non-null handle
// among the three.
SQLRETURN QvOdbcDirectBackEnd::ErrorW(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement,
                                      SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message,
                                      SQLSMALLINT bufferLength, SQLSMALLINT* messageLength)
{
    return QV_CALL(SQLErrorW, environment, connection, statement, state, nativeError, message, bufferLength,
                   messageLength);
}

// Narrow-text twin of ErrorW. The message buffer length is counted in bytes here rather than in
// wide units.
SQLRETURN QvOdbcDirectBackEnd::ErrorA(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement,
                                      SQLCHAR* state, SQLINTEGER* nativeError, SQLCHAR* message,
                                      SQLSMALLINT bufferLength, SQLSMALLINT* messageLength)
{
    return QV_CALL(SQLErrorA, environment, connection, statement, state, nativeError, message, bufferLength,
                   messageLength);
}

// The length passes through untouched, unlike in ConnectW, so the caller chooses between SQL_NTS
// and a counted length.
SQLRETURN QvOdbcDirectBackEnd::ExecDirectA(QvOdbcHandle statement, SQLCHAR* text, SQLINTEGER length)
{
    return QV_CALL(SQLExecDirectA, statement, text, length);
}

SQLRETURN QvOdbcDirectBackEnd::ExecDirectW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length)
{
    return QV_CALL(SQLExecDirectW, statement, text, length);
}

// ODBC writes into the buffer and indicator at each fetch, so both must stay valid until the
// column is unbound or the statement is freed.
SQLRETURN QvOdbcDirectBackEnd::BindCol(QvOdbcHandle statement, SQLUSMALLINT column, SQLSMALLINT cType,
                                       SQLPOINTER buffer, SQLLEN bufferLength, SQLLEN* indicator)
{
    return QV_CALL(SQLBindCol, statement, column, cType, buffer, bufferLength, indicator);
}

// The bound buffer and indicator are read when the statement executes, not during this call, so
// they must outlive that execution.
SQLRETURN QvOdbcDirectBackEnd::BindParameter(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT ioType,
                                             SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN columnSize,
                                             SQLSMALLINT decimalDigits, SQLPOINTER buffer, SQLLEN bufferLength,
                                             SQLLEN* indicator)
{
    return QV_CALL(SQLBindParameter, statement, number, ioType, cType, sqlType, columnSize, decimalDigits, buffer,
                   bufferLength, indicator);
}

SQLRETURN QvOdbcDirectBackEnd::GetInfoA(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                                        SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    return QV_CALL(SQLGetInfoA, connection, infoType, value, bufferLength, stringLength);
}

SQLRETURN QvOdbcDirectBackEnd::GetInfoW(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value,
                                        SQLSMALLINT bufferLength, SQLSMALLINT* stringLength)
{
    return QV_CALL(SQLGetInfoW, connection, infoType, value, bufferLength, stringLength);
}

SQLRETURN QvOdbcDirectBackEnd::ColumnsW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength,
                                        SQLWCHAR* schema, SQLSMALLINT schemaLength, SQLWCHAR* table,
                                        SQLSMALLINT tableLength, SQLWCHAR* column, SQLSMALLINT columnLength)
{
    return QV_CALL(SQLColumnsW, statement, catalog, catalogLength, schema, schemaLength, table, tableLength, column,
                   columnLength);
}

SQLRETURN QvOdbcDirectBackEnd::ColumnsA(QvOdbcHandle statement, SQLCHAR* catalog, SQLSMALLINT catalogLength,
                                        SQLCHAR* schema, SQLSMALLINT schemaLength, SQLCHAR* table,
                                        SQLSMALLINT tableLength, SQLCHAR* column, SQLSMALLINT columnLength)
{
    return QV_CALL(SQLColumnsA, statement, catalog, catalogLength, schema, schemaLength, table, tableLength, column,
                   columnLength);
}

SQLRETURN QvOdbcDirectBackEnd::DescribeParam(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT* dataType,
                                             SQLULEN* size, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return QV_CALL(SQLDescribeParam, statement, number, dataType, size, decimalDigits, nullable);
}

// The length is forwarded as given, as in the ExecDirect calls.
SQLRETURN QvOdbcDirectBackEnd::PrepareW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length)
{
    return QV_CALL(SQLPrepareW, statement, text, length);
}

// Wide form of the column-attribute call. A text attribute goes to the character buffer, and a
// numeric attribute goes to numericAttribute.
SQLRETURN QvOdbcDirectBackEnd::ColAttributesW(QvOdbcHandle statement, SQLUSMALLINT column, SQLUSMALLINT field,
                                              SQLPOINTER characterAttribute, SQLSMALLINT bufferLength,
                                              SQLSMALLINT* stringLength, SQLLEN* numericAttribute)
{
    return QV_CALL(SQLColAttributesW, statement, column, field, characterAttribute, bufferLength, stringLength,
                   numericAttribute);
}

SQLRETURN QvOdbcDirectBackEnd::DescribeColA(QvOdbcHandle statement, SQLUSMALLINT column, SQLCHAR* name,
                                            SQLSMALLINT bufferLength, SQLSMALLINT* nameLength, SQLSMALLINT* dataType,
                                            SQLULEN* columnSize, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return QV_CALL(SQLDescribeColA, statement, column, name, bufferLength, nameLength, dataType, columnSize,
                   decimalDigits, nullable);
}

SQLRETURN QvOdbcDirectBackEnd::DescribeColW(QvOdbcHandle statement, SQLUSMALLINT column, SQLWCHAR* name,
                                            SQLSMALLINT bufferLength, SQLSMALLINT* nameLength, SQLSMALLINT* dataType,
                                            SQLULEN* columnSize, SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable)
{
    return QV_CALL(SQLDescribeColW, statement, column, name, bufferLength, nameLength, dataType, columnSize,
                   decimalDigits, nullable);
}

SQLRETURN QvOdbcDirectBackEnd::TablesW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength,
                                       SQLWCHAR* schema, SQLSMALLINT schemaLength, SQLWCHAR* table,
                                       SQLSMALLINT tableLength, SQLWCHAR* tableType, SQLSMALLINT tableTypeLength)
{
    return QV_CALL(SQLTablesW, statement, catalog, catalogLength, schema, schemaLength, table, tableLength, tableType,
                   tableTypeLength);
}

// Record numbers start at 1. As in ODBC, SQL_NO_DATA comes back once the number passes the last
// record.
SQLRETURN QvOdbcDirectBackEnd::GetDiagRecW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                           SQLWCHAR* state, SQLINTEGER* nativeError, SQLWCHAR* message,
                                           SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
{
    return QV_CALL(SQLGetDiagRecW, handleType, handle, recordNumber, state, nativeError, message, bufferLength,
                   textLength);
}

SQLRETURN QvOdbcDirectBackEnd::GetDiagRecA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                           SQLCHAR* state, SQLINTEGER* nativeError, SQLCHAR* message,
                                           SQLSMALLINT bufferLength, SQLSMALLINT* textLength)
{
    return QV_CALL(SQLGetDiagRecA, handleType, handle, recordNumber, state, nativeError, message, bufferLength,
                   textLength);
}

// The value's buffer length is in bytes, as ODBC defines for wide diagnostic fields.
SQLRETURN QvOdbcDirectBackEnd::GetDiagFieldW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                             SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                                             SQLSMALLINT* stringLength)
{
    return QV_CALL(SQLGetDiagFieldW, handleType, handle, recordNumber, fieldIdentifier, value, bufferLength,
                   stringLength);
}

SQLRETURN QvOdbcDirectBackEnd::GetDiagFieldA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                                             SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                                             SQLSMALLINT* stringLength)
{
    return QV_CALL(SQLGetDiagFieldA, handleType, handle, recordNumber, fieldIdentifier, value, bufferLength,
                   stringLength);
}

// The string length is forwarded as given, since its meaning depends on the attribute.
SQLRETURN QvOdbcDirectBackEnd::SetStmtAttrW(QvOdbcHandle statement, SQLINTEGER attribute, SQLPOINTER value,
                                            SQLINTEGER stringLength)
{
    return QV_CALL(SQLSetStmtAttrW, statement, attribute, value, stringLength);
}

// Enumerated with first and next directions, like DataSourcesW.
SQLRETURN QvOdbcDirectBackEnd::DriversW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* description,
                                        SQLSMALLINT descriptionBufferLength, SQLSMALLINT* descriptionLength,
                                        SQLWCHAR* attributes, SQLSMALLINT attributesBufferLength,
                                        SQLSMALLINT* attributesLength)
{
    return QV_CALL(SQLDriversW, environment, direction, description, descriptionBufferLength, descriptionLength,
                   attributes, attributesBufferLength, attributesLength);
}

// Returns the installer's BOOL rather than a SQLRETURN. The function comes from the driver manager
// if that library exports it, otherwise from the installer.
BOOL QvOdbcDirectBackEnd::ConfigDataSourceW(HWND window, WORD request, const SQLWCHAR* driver,
                                            const SQLWCHAR* attributes)
{
    return QV_CALL(SQLConfigDataSourceW, window, request, driver, attributes);
}

// Installer error records are numbered from 1, and the message length is counted in WORDs.
SQLRETURN QvOdbcDirectBackEnd::InstallerErrorW(WORD errorNumber, DWORD* errorCode, SQLWCHAR* message, WORD bufferLength,
                                               WORD* messageLength)
{
    return QV_CALL(SQLInstallerErrorW, errorNumber, errorCode, message, bufferLength, messageLength);
}

// The completion type selects commit or rollback for every statement under the given environment
// or connection handle.
SQLRETURN QvOdbcDirectBackEnd::EndTran(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT completionType)
{
    return QV_CALL(SQLEndTran, handleType, handle, completionType);
}

// Forwarded unchanged. Whether the buffer length is read depends on the attribute.
SQLRETURN QvOdbcDirectBackEnd::GetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                                               SQLINTEGER bufferLength, SQLINTEGER* stringLength)
{
    return QV_CALL(SQLGetConnectAttrW, connection, attribute, value, bufferLength, stringLength);
}

// Newer attribute call. It sits beside SetConnectOptionW, and each reaches its own entry point.
SQLRETURN QvOdbcDirectBackEnd::SetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                                               SQLINTEGER stringLength)
{
    return QV_CALL(SQLSetConnectAttrW, connection, attribute, value, stringLength);
}

// The count comes from the prepared statement, so it is meaningful only after PrepareW.
SQLRETURN QvOdbcDirectBackEnd::NumParams(QvOdbcHandle statement, SQLSMALLINT* parameterCount)
{
    return QV_CALL(SQLNumParams, statement, parameterCount);
}
} // namespace Quorvelant
