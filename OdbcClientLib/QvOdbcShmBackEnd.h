/*
 * Declares a back end that answers the ODBC interface by handing work to a helper server of the
 * given architecture over shared memory, with all of its state behind the private Impl. Impl
 * starts the helper lazily: the first time a thread needs a channel, it creates its own
 * shared-memory channel, and registering that channel over the management channel starts a server
 * if none runs. Each server life has a generation number. When a helper ends, hangs or cannot
 * start, Impl records a text for that generation, drops every thread channel and the server, and
 * bumps the generation. Handles from the old life then fail with that text, while the next
 * registration starts a fresh helper.
 */
#pragma once

#include "OdbcClientLib/IQvOdbcBackEnd.h"
#include "OdbcClientLib/QvOdbcShmServer.h"

#include <chrono>
#include <memory>

namespace Quorvelant
{
// Serves the data sources of the other bitness through a helper server process: every call becomes one
// request on the calling thread's shared-memory channel. Column and parameter bindings stay here; their data
// travel inside requests and replies, and fetched rows arrive in batches.
class QvOdbcShmBackEnd : public IQvOdbcBackEnd
{
public:
    // How long the helper may take to answer a thread's registration before it counts as hung.
    static constexpr std::chrono::milliseconds RegistrationTimeLimit{30000};

    // Without a factory, the helper is started from the executable's folder. No server starts here.
    explicit QvOdbcShmBackEnd(Architecture architecture, std::unique_ptr<IShmServerFactory> factory = nullptr,
                              std::chrono::milliseconds registrationTimeLimit = RegistrationTimeLimit);
    // Defined where Impl is complete, as a unique_ptr to an incomplete type requires. Impl's
    // destructor first clears the statement table under its lock, then drops the server, the
    // management channel and every thread's channel, in that order.
    ~QvOdbcShmBackEnd() override;
    // One Impl owns the helper process, its channels and the handle generations, and the
    // unique_ptr member cannot be shared by a copy.
    QvOdbcShmBackEnd(const QvOdbcShmBackEnd&) = delete;
    QvOdbcShmBackEnd& operator=(const QvOdbcShmBackEnd&) = delete;

    // Removes the channel names of this user that processes killed before their helper took them left
    // behind; also done whenever a helper starts.
    static void RemoveChannelsOfEndedProcesses();

    int GetArchitecture() override;
    std::optional<size_t> GetMaxRowSize(SQLUSMALLINT columnCount) override;
    SQLRETURN FreeEnv(QvOdbcHandle environment) override;
    SQLRETURN FreeConnect(QvOdbcHandle connection) override;
    SQLRETURN AllocEnv(QvOdbcHandle* environment) override;
    SQLRETURN AllocConnect(QvOdbcHandle environment, QvOdbcHandle* connection) override;
    SQLRETURN ConnectW(QvOdbcHandle connection, const SQLWCHAR* dataSource, const SQLWCHAR* user,
                       const SQLWCHAR* password) override;
    SQLRETURN Disconnect(QvOdbcHandle connection) override;
    SQLRETURN FreeStmt(QvOdbcHandle statement, SQLUSMALLINT option) override;
    SQLRETURN DataSourcesW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* name,
                           SQLSMALLINT nameBufferLength, SQLSMALLINT* nameLength, SQLWCHAR* description,
                           SQLSMALLINT descriptionBufferLength, SQLSMALLINT* descriptionLength) override;
    SQLRETURN AllocStmt(QvOdbcHandle connection, QvOdbcHandle* statement) override;
    SQLRETURN Fetch(QvOdbcHandle statement) override;
    SQLRETURN RowCount(QvOdbcHandle statement, SQLLEN* rowCount) override;
    SQLRETURN MoreResults(QvOdbcHandle statement) override;
    SQLRETURN Cancel(QvOdbcHandle statement) override;
    SQLRETURN NumResultCols(QvOdbcHandle statement, SQLSMALLINT* columnCount) override;
    SQLRETURN SetConnectOptionW(QvOdbcHandle connection, SQLUSMALLINT option, SQLULEN value) override;
    // Impl reports a lost helper's diagnostic once per failure. TakeLostError is true only the
    // first time it sees a handle value, and a new failed call through Convert erases that mark so
    // the text can be read again. LostHandle hands out distinct numbers below zero, where the
    // server never numbers, so each lost handle has its own mark.
    SQLRETURN ErrorW(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement, SQLWCHAR* state,
                     SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength,
                     SQLSMALLINT* messageLength) override;
    SQLRETURN ErrorA(QvOdbcHandle environment, QvOdbcHandle connection, QvOdbcHandle statement, SQLCHAR* state,
                     SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT bufferLength,
                     SQLSMALLINT* messageLength) override;
    SQLRETURN ExecDirectA(QvOdbcHandle statement, SQLCHAR* text, SQLINTEGER length) override;
    SQLRETURN ExecDirectW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length) override;
    SQLRETURN BindCol(QvOdbcHandle statement, SQLUSMALLINT column, SQLSMALLINT cType, SQLPOINTER buffer,
                      SQLLEN bufferLength, SQLLEN* indicator) override;
    SQLRETURN BindParameter(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT ioType, SQLSMALLINT cType,
                            SQLSMALLINT sqlType, SQLULEN columnSize, SQLSMALLINT decimalDigits, SQLPOINTER buffer,
                            SQLLEN bufferLength, SQLLEN* indicator) override;
    SQLRETURN GetInfoA(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value, SQLSMALLINT bufferLength,
                       SQLSMALLINT* stringLength) override;
    SQLRETURN GetInfoW(QvOdbcHandle connection, SQLUSMALLINT infoType, SQLPOINTER value, SQLSMALLINT bufferLength,
                       SQLSMALLINT* stringLength) override;
    SQLRETURN ColumnsW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                       SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* column,
                       SQLSMALLINT columnLength) override;
    SQLRETURN ColumnsA(QvOdbcHandle statement, SQLCHAR* catalog, SQLSMALLINT catalogLength, SQLCHAR* schema,
                       SQLSMALLINT schemaLength, SQLCHAR* table, SQLSMALLINT tableLength, SQLCHAR* column,
                       SQLSMALLINT columnLength) override;
    SQLRETURN DescribeParam(QvOdbcHandle statement, SQLUSMALLINT number, SQLSMALLINT* dataType, SQLULEN* size,
                            SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) override;
    SQLRETURN PrepareW(QvOdbcHandle statement, SQLWCHAR* text, SQLINTEGER length) override;
    SQLRETURN ColAttributesW(QvOdbcHandle statement, SQLUSMALLINT column, SQLUSMALLINT field,
                             SQLPOINTER characterAttribute, SQLSMALLINT bufferLength, SQLSMALLINT* stringLength,
                             SQLLEN* numericAttribute) override;
    SQLRETURN DescribeColA(QvOdbcHandle statement, SQLUSMALLINT column, SQLCHAR* name, SQLSMALLINT bufferLength,
                           SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* columnSize,
                           SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) override;
    SQLRETURN DescribeColW(QvOdbcHandle statement, SQLUSMALLINT column, SQLWCHAR* name, SQLSMALLINT bufferLength,
                           SQLSMALLINT* nameLength, SQLSMALLINT* dataType, SQLULEN* columnSize,
                           SQLSMALLINT* decimalDigits, SQLSMALLINT* nullable) override;
    SQLRETURN TablesW(QvOdbcHandle statement, SQLWCHAR* catalog, SQLSMALLINT catalogLength, SQLWCHAR* schema,
                      SQLSMALLINT schemaLength, SQLWCHAR* table, SQLSMALLINT tableLength, SQLWCHAR* tableType,
                      SQLSMALLINT tableTypeLength) override;
    SQLRETURN GetDiagRecW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber, SQLWCHAR* state,
                          SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength,
                          SQLSMALLINT* textLength) override;
    SQLRETURN GetDiagRecA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber, SQLCHAR* state,
                          SQLINTEGER* nativeError, SQLCHAR* message, SQLSMALLINT bufferLength,
                          SQLSMALLINT* textLength) override;
    SQLRETURN GetDiagFieldW(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                            SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                            SQLSMALLINT* stringLength) override;
    SQLRETURN GetDiagFieldA(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT recordNumber,
                            SQLSMALLINT fieldIdentifier, SQLPOINTER value, SQLSMALLINT bufferLength,
                            SQLSMALLINT* stringLength) override;
    SQLRETURN SetStmtAttrW(QvOdbcHandle statement, SQLINTEGER attribute, SQLPOINTER value,
                           SQLINTEGER stringLength) override;
    SQLRETURN DriversW(QvOdbcHandle environment, SQLUSMALLINT direction, SQLWCHAR* description,
                       SQLSMALLINT descriptionBufferLength, SQLSMALLINT* descriptionLength, SQLWCHAR* attributes,
                       SQLSMALLINT attributesBufferLength, SQLSMALLINT* attributesLength) override;
    BOOL ConfigDataSourceW(HWND window, WORD request, const SQLWCHAR* driver, const SQLWCHAR* attributes) override;
    SQLRETURN InstallerErrorW(WORD errorNumber, DWORD* errorCode, SQLWCHAR* message, WORD bufferLength,
                              WORD* messageLength) override;
    SQLRETURN EndTran(SQLSMALLINT handleType, QvOdbcHandle handle, SQLSMALLINT completionType) override;
    SQLRETURN GetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER bufferLength,
                              SQLINTEGER* stringLength) override;
    SQLRETURN SetConnectAttrW(QvOdbcHandle connection, SQLINTEGER attribute, SQLPOINTER value,
                              SQLINTEGER stringLength) override;
    SQLRETURN NumParams(QvOdbcHandle statement, SQLSMALLINT* parameterCount) override;

    // Impl packs the server's 32-bit handle number with the generation in the upper half.
    // FromServer adds generation << 32, so number -1 in generation 2 gives 0x1FFFFFFFF. Convert
    // takes the low 32 bits back as -1 and (0x1FFFFFFFF + 1) >> 32 as generation 2. A handle of
    // the current generation passes, one of an earlier generation throws ServerLostException with
    // that life's recorded text, and any other value must fit a signed 32-bit number.
    class Impl;

private:
    // Impl's constructor fills in a ProcessFactory only when none is given, picks a random
    // back-end id for the channel names and removes shared-memory names left by ended processes;
    // no helper starts before a thread registers. Registration waits at most the registration time
    // limit. A timeout or a canceled send counts as a lost helper, a server-side exception passes
    // through unchanged, and any other failure stops the server before rethrowing.
    std::unique_ptr<Impl> impl;
};
} // namespace Quorvelant
