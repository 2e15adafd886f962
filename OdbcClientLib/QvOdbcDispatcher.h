#pragma once

#include "OdbcClientLib/IQvOdbcBackEnd.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvelant
{
// The one process-wide object behind the ODBC front functions. It issues virtual environment, connection
// and statement handles, keeps for each the back end and the back end's own handle that serve it, and binds
// a connection to the back end of its architecture when it connects. Its one lock guards the tables only and
// is never held while a back end works.
class QvOdbcDispatcher
{
public:
    // A handle value that the dispatcher never issued or already freed; front functions answer it with -2.
    class InvalidHandleException : public std::logic_error
    {
    public:
        // Kind 1 environment, 2 connection, 3 statement; any other number stands for itself.
        InvalidHandleException(int kind, uint64_t value);
    };

    // A back end and its own handle, as one operation needs them outside the lock.
    struct BackEndHandle
    {
        IQvOdbcBackEnd* backEnd = nullptr;
        QvOdbcHandle handle = nullptr;
    };

    // Made on the first call with the back ends of this process. A constructor that throws (the driver
    // manager cannot be loaded) lets the exception through, and the next call tries again.
    static QvOdbcDispatcher& Instance();

    // The process's back ends: the shared-memory one for architecture 0, the direct one for 1.
    QvOdbcDispatcher();
    // The back ends in the order FindBackEnd searches them.
    explicit QvOdbcDispatcher(std::vector<std::unique_ptr<IQvOdbcBackEnd>> backEnds);
    ~QvOdbcDispatcher();
    QvOdbcDispatcher(const QvOdbcDispatcher&) = delete;
    QvOdbcDispatcher& operator=(const QvOdbcDispatcher&) = delete;

    void SetFatalErrorHandler(std::function<void(const std::wstring&)> handler);
    // Tells the handler and standard error about the failure, then aborts the process.
    [[noreturn]] void RaiseFatalError(std::exception_ptr error);

    // The frame of a front function: an unknown handle gives -2, any other failure ends the process.
    template <typename Operation>
    SQLRETURN Guard(Operation&& operation)
    {
        try
        {
            return operation();
        }
        catch (const InvalidHandleException&)
        {
            return SQL_INVALID_HANDLE;
        }
        catch (...)
        {
            RaiseFatalError(std::current_exception());
        }
    }

    // A broken precondition: std::logic_error "Precondition failed at " + this source's path + ":" + check.
    static void CheckPrecondition(bool holds, int check);

    IQvOdbcBackEnd& FindBackEnd(int architecture) const;
    // The back end is null while the connection is not connected.
    BackEndHandle FindConnection(uint64_t connection);
    BackEndHandle FindStatement(uint64_t statement);

    uint64_t AllocEnvironment();
    uint64_t AllocConnection(uint64_t environment);
    SQLRETURN AllocStatement(uint64_t connection, SQLHSTMT* statement);
    SQLRETURN FreeStatement(uint64_t statement, SQLUSMALLINT option);
    SQLRETURN FreeConnection(uint64_t connection);
    SQLRETURN FreeEnvironment(uint64_t environment);
    SQLRETURN SetConnectOption(uint64_t connection, SQLUSMALLINT option, SQLULEN value);
    // Binds the connection to a new back-end environment and connection of that architecture and replays
    // the pending options; 0 when all of that worked, else the first failing code. An allocation that fails
    // with a handle is bound too, as after a failed connect, so that its diagnostics can be read.
    SQLRETURN ConnectWithArchitecture(uint64_t connection, int architecture);
    // ConnectWithArchitecture, then the back end's connect with the three zero-terminated texts.
    SQLRETURN Connect(uint64_t connection, const SQLWCHAR* dataSource, const SQLWCHAR* user, const SQLWCHAR* password,
                      int architecture);
    SQLRETURN Disconnect(uint64_t connection);

    // Error queries by handle kind (1 environment, 2 connection, 3 statement); 100 for a handle that has no
    // back end. Record number -1 asks the old-style error query of the back end.
    SQLRETURN GetErrorA(int kind, uint64_t handle, SQLCHAR* state, SQLINTEGER* nativeError, SQLCHAR* message,
                        SQLSMALLINT bufferLength, SQLSMALLINT* messageLength);
    SQLRETURN GetDiagnosticW(int kind, uint64_t handle, SQLSMALLINT recordNumber, SQLWCHAR* state,
                             SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength,
                             SQLSMALLINT* textLength);

    std::vector<std::pair<std::wstring, std::wstring>> ListDataSources(int architecture);
    std::optional<size_t> GetMaxRowSize(uint64_t connection, SQLUSMALLINT columnCount);

private:
    struct EnvironmentEntry
    {
    };

    // Each connect allocates its own back-end environment, kept with the connection that uses it, so that
    // one connection's disconnect never frees the environment of another connection under the same handle.
    struct ConnectionEntry
    {
        IQvOdbcBackEnd* backEnd = nullptr;
        QvOdbcHandle backEndConnection = nullptr;
        QvOdbcHandle backEndEnvironment = nullptr;
        // False with a back end after a failed connect: the handle counts as unconnected, and the back-end
        // handles stay only so that the failure's diagnostics can still be read.
        bool connected = false;
        uint64_t environment = 0;
        uint64_t bindSerial = 0;
        std::vector<std::pair<uint16_t, uint64_t>> pendingOptions;
    };

    struct StatementEntry
    {
        uint64_t connection = 0;
        uint64_t statement = 0;
        IQvOdbcBackEnd* backEnd = nullptr;
        QvOdbcHandle backEndStatement = nullptr;
    };

    struct Binding
    {
        IQvOdbcBackEnd* backEnd = nullptr;
        QvOdbcHandle connection = nullptr;
        QvOdbcHandle environment = nullptr;
    };

    uint64_t IssueHandle();
    std::vector<std::pair<uint16_t, uint64_t>> BindConnection(uint64_t connection, const Binding& binding);
    void MarkConnected(uint64_t connection, uint64_t bindSerial);
    Binding UnbindConnection(uint64_t connection);
    // Takes back the handles that a failed connect left for its diagnostics.
    Binding TakeFailedBinding(uint64_t connection);
    static void FreeBinding(const Binding& binding);
    BackEndHandle FindErrorTarget(int kind, uint64_t handle);

    std::vector<std::unique_ptr<IQvOdbcBackEnd>> backEnds;
    uint64_t nextHandle = 1;
    uint64_t nextBindSerial = 1;
    std::unordered_map<uint64_t, EnvironmentEntry> environments;
    std::unordered_map<uint64_t, ConnectionEntry> connections;
    std::vector<StatementEntry> statements;
    std::function<void(const std::wstring&)> fatalErrorHandler;
    std::mutex lock;
};
} // namespace Quorvelant
