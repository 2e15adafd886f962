/*
 * Gives the application its own 64-bit numbers for environment, connection and statement handles
 * and maps each to the back end and back-end handle that serve it. Environments and connections
 * are table entries only until a connect: ConnectWithArchitecture allocates a back-end environment
 * and connection, BindConnection records them and hands back the options queued meanwhile, and
 * Connect then calls the back end and, through MarkConnected, flags the entry as connected. The
 * one mutex guards the tables and is released around every back-end call, so each method looks its
 * entry up again afterwards and acts only if it still fits. A failed connect keeps its back-end
 * handles, unconnected, so that FindErrorTarget can still route diagnostic queries to them until
 * TakeFailedBinding hands them back for freeing.
 */
#include "OdbcClientLib/QvOdbcDispatcher.h"

#include "OdbcClientLib/QvOdbcDirectBackEnd.h"
#include "OdbcClientLib/QvOdbcShmBackEnd.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Quorvelant
{
namespace
{
// Goes into the text that CheckPrecondition throws, next to the check number.
constexpr const char* SourcePath = "OdbcClientLib/QvOdbcDispatcher.cpp";

// SQL_INVALID_HANDLE counts as freed: the back end no longer knows the handle, so the dispatcher
// may drop its entry too.
bool FreedOrGone(SQLRETURN result)
{
    return SQL_SUCCEEDED(result) || result == SQL_INVALID_HANDLE;
}

// Dispatcher numbers reach the application as pointer-sized ODBC handles; the value 5 becomes the
// handle whose pointer value is 5.
template <typename Handle>
Handle ToHandle(uint64_t value)
{
    return reinterpret_cast<Handle>(static_cast<uintptr_t>(value));
}

// Word for the kind in invalid-handle messages; SQL_HANDLE_DBC gives "connection", and an unknown
// kind such as 7 gives "7".
std::string KindWord(int kind)
{
    switch (kind)
    {
    case SQL_HANDLE_ENV: return "environment";
    case SQL_HANDLE_DBC: return "connection";
    case SQL_HANDLE_STMT: return "statement";
    default: return std::to_string(kind);
    }
}

// Runs its action when it goes out of scope unless dismissed. An action that throws while another exception
// unwinds is dropped; on a normal exit its exception goes on.
class ScopeExit
{
public:
    // The count of exceptions in flight is taken now, so that the destructor can tell whether it
    // runs during unwinding that began after construction.
    explicit ScopeExit(std::function<void()> action) : action(std::move(action)), uncaught(std::uncaught_exceptions())
    {
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    // noexcept(false) lets the rethrow below leave the destructor; a destructor that is noexcept
    // would call std::terminate instead.
    ~ScopeExit() noexcept(false)
    {
        if (!action)
            return;
        try
        {
            action();
        }
        catch (...)
        {
            // An unchanged count means the scope ended normally, so the action's exception is the
            // only one and goes on to the caller.
            if (std::uncaught_exceptions() == uncaught)
                throw;
        }
    }
    // Called once the guarded handle has been recorded, so that it is kept instead of freed.
    void Dismiss() { action = nullptr; }

private:
    std::function<void()> action;
    int uncaught;
};

// Each closer keeps a reference to the back end, which must outlive it; the dispatcher owns its
// back ends for its whole life.
ScopeExit MakeScopeExitEnvHandleCloser(QvOdbcHandle handle, IQvOdbcBackEnd& backEnd)
{
    return ScopeExit([handle, &backEnd] { backEnd.FreeEnv(handle); });
}

ScopeExit MakeScopeExitDbcHandleCloser(QvOdbcHandle handle, IQvOdbcBackEnd& backEnd)
{
    return ScopeExit([handle, &backEnd] { backEnd.FreeConnect(handle); });
}

ScopeExit MakeScopeExitStmtHandleCloser(QvOdbcHandle handle, IQvOdbcBackEnd& backEnd)
{
    // SQL_DROP frees the back-end statement outright, not just its cursor or bindings.
    return ScopeExit([handle, &backEnd] { backEnd.FreeStmt(handle, SQL_DROP); });
}
} // namespace

// Kind SQL_HANDLE_DBC and value 7 give "Invalid connection handle: 7".
QvOdbcDispatcher::InvalidHandleException::InvalidHandleException(int kind, uint64_t value)
    : std::logic_error("Invalid " + KindWord(kind) + " handle: " + std::to_string(value))
{
}

// A function-local static is initialised once even when several threads make the first call
// together.
QvOdbcDispatcher& QvOdbcDispatcher::Instance()
{
    static QvOdbcDispatcher instance;
    return instance;
}

QvOdbcDispatcher::QvOdbcDispatcher()
{
    // Architecture 0: the shared-memory back end is created here, first in the list.
    backEnds.push_back(std::make_unique<QvOdbcShmBackEnd>(Architecture32));
    // FindBackEnd takes the first back end of a matching architecture, so this order decides only
    // when two share one.
    backEnds.push_back(std::make_unique<QvOdbcDirectBackEnd>());
}

// Takes ownership of the given back ends; the dispatcher frees them when it is destroyed.
QvOdbcDispatcher::QvOdbcDispatcher(std::vector<std::unique_ptr<IQvOdbcBackEnd>> backEnds)
    : backEnds(std::move(backEnds))
{
}

// The tables are dropped without calling any back end: at process exit the driver manager frees its own.
QvOdbcDispatcher::~QvOdbcDispatcher() = default;

void QvOdbcDispatcher::SetFatalErrorHandler(std::function<void(const std::wstring&)> handler)
{
    // Taken under the lock, which RaiseFatalError also holds while it calls the handler.
    std::lock_guard<std::mutex> guard(lock);
    fatalErrorHandler = std::move(handler);
}

void QvOdbcDispatcher::RaiseFatalError(std::exception_ptr error)
{
    std::wstring text = L"An internal error has occurred and this application will exit.\n\n";
    if (error)
    {
        try
        {
            // Rethrowing is the only way to reach the message behind an exception_ptr; anything
            // that is not a std::exception is reported as "Unknown exception".
            std::rethrow_exception(error);
        }
        catch (const std::exception& exception)
        {
            text += Platform::Utf8ToWide(exception.what());
        }
        catch (...)
        {
            text += L"Unknown exception";
        }
    }
    // Held until the end, so that no other thread changes the tables or calls the handler meanwhile.
    lock.lock();
    if (fatalErrorHandler)
        fatalErrorHandler(text);
    // The same text goes to standard error as UTF-8 with a newline; the flush is needed because
    // abort does not flush stdio buffers.
    const std::string narrow = Platform::WideToUtf8(text) + "\n";
    std::fwrite(narrow.data(), 1, narrow.size(), stderr);
    std::fflush(stderr);
    std::abort();
}

void QvOdbcDispatcher::CheckPrecondition(bool holds, int check)
{
    // Check 269 gives "Precondition failed at OdbcClientLib/QvOdbcDispatcher.cpp:269"; as a
    // logic_error it is not an invalid handle, so Guard ends the process with it.
    if (!holds)
        throw std::logic_error("Precondition failed at " + std::string(SourcePath) + ":" + std::to_string(check));
}

// Linear search in list order; an architecture no back end has is a runtime_error, not an ODBC
// return code.
IQvOdbcBackEnd& QvOdbcDispatcher::FindBackEnd(int architecture) const
{
    for (const auto& backEnd : backEnds)
    {
        if (backEnd->GetArchitecture() == architecture)
            return *backEnd;
    }
    throw std::runtime_error("No such back end available with that architecture");
}

// An unknown number throws; a known but unconnected one, including one whose connect failed, gives
// an empty BackEndHandle; only a connected one gives its back end and back-end connection.
QvOdbcDispatcher::BackEndHandle QvOdbcDispatcher::FindConnection(uint64_t connection)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = connections.find(connection);
    if (found == connections.end())
        throw InvalidHandleException(SQL_HANDLE_DBC, connection);
    if (!found->second.connected)
        return {};
    return {found->second.backEnd, found->second.backEndConnection};
}

// Statements sit in a vector, so the lookup is a linear scan over the statements of every
// connection.
QvOdbcDispatcher::BackEndHandle QvOdbcDispatcher::FindStatement(uint64_t statement)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = std::find_if(statements.begin(), statements.end(),
                                    [statement](const StatementEntry& entry) { return entry.statement == statement; });
    if (found == statements.end())
        throw InvalidHandleException(SQL_HANDLE_STMT, statement);
    return {found->backEnd, found->backEndStatement};
}

// The caller must hold the lock. One counter serves all three kinds, starting at 1, so 0 is never
// issued and no number names two handles at once.
uint64_t QvOdbcDispatcher::IssueHandle()
{
    return nextHandle++;
}

uint64_t QvOdbcDispatcher::AllocEnvironment()
{
    std::lock_guard<std::mutex> guard(lock);
    const uint64_t value = IssueHandle();
    // An environment entry carries no data: a number is a live environment exactly while it is a
    // key here.
    environments.emplace(value, EnvironmentEntry{});
    return value;
}

// Only the environment's existence is checked; the connection gets no back end until it connects.
uint64_t QvOdbcDispatcher::AllocConnection(uint64_t environment)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!environments.contains(environment))
        throw InvalidHandleException(SQL_HANDLE_ENV, environment);
    const uint64_t value = IssueHandle();
    ConnectionEntry entry;
    entry.environment = environment;
    connections.emplace(value, std::move(entry));
    return value;
}

// The back end allocates outside the lock, then the connection is checked again under it; if it
// was freed or disconnected meanwhile, the closer frees the new back-end statement as the
// exception passes.
SQLRETURN QvOdbcDispatcher::AllocStatement(uint64_t connection, SQLHSTMT* statement)
{
    CheckPrecondition(statement != nullptr, 269);
    const BackEndHandle owner = FindConnection(connection);
    if (!owner.backEnd)
        throw std::logic_error("Attempting to allocate a statement on an unconnected handle");
    QvOdbcHandle backEndStatement = nullptr;
    const SQLRETURN result = owner.backEnd->AllocStmt(owner.handle, &backEndStatement);
    if (!SQL_SUCCEEDED(result))
        return result;
    ScopeExit closer = MakeScopeExitStmtHandleCloser(backEndStatement, *owner.backEnd);
    {
        std::lock_guard<std::mutex> guard(lock);
        // The connection may have been disconnected or freed while the back end worked.
        const auto found = connections.find(connection);
        if (found == connections.end() || !found->second.connected)
            throw InvalidHandleException(SQL_HANDLE_DBC, connection);
        const uint64_t value = IssueHandle();
        // The entry keeps the owning connection so that UnbindConnection can drop the statement
        // when that connection disconnects.
        statements.push_back({connection, value, owner.backEnd, backEndStatement});
        *statement = ToHandle<SQLHSTMT>(value);
    }
    closer.Dismiss();
    return result;
}

SQLRETURN QvOdbcDispatcher::FreeStatement(uint64_t statement, SQLUSMALLINT option)
{
    const BackEndHandle owner = FindStatement(statement);
    CheckPrecondition(owner.backEnd != nullptr, 292);
    const SQLRETURN result = owner.backEnd->FreeStmt(owner.handle, option);
    // Only SQL_DROP ends the handle; SQL_CLOSE, SQL_UNBIND and SQL_RESET_PARAMS keep the entry. A
    // failed drop also keeps it, so that the handle stays usable for its diagnostics.
    if (option == SQL_DROP && FreedOrGone(result))
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = std::find_if(statements.begin(), statements.end(), [statement](const StatementEntry& entry) {
            return entry.statement == statement;
        });
        if (found != statements.end())
            statements.erase(found);
    }
    return result;
}

// The binding is copied under the lock and the back end called outside it; if the back end refuses
// to free its connection, the entry stays and the refusal's code is returned.
SQLRETURN QvOdbcDispatcher::FreeConnection(uint64_t connection)
{
    Binding binding;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = connections.find(connection);
        if (found == connections.end())
            throw InvalidHandleException(SQL_HANDLE_DBC, connection);
        binding = {found->second.backEnd, found->second.backEndConnection, found->second.backEndEnvironment};
    }
    SQLRETURN result = SQL_SUCCESS;
    // A connection that never connected has no back-end side and is dropped at once with
    // SQL_SUCCESS.
    if (binding.backEnd)
    {
        result = binding.backEnd->FreeConnect(binding.connection);
        if (!FreedOrGone(result))
            return result;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        connections.erase(connection);
    }
    // The connection's own back-end environment goes with it.
    if (binding.backEnd && binding.environment)
        binding.backEnd->FreeEnv(binding.environment);
    return result;
}

// Only connections still holding a back end block the free. An unbound connection under it stays
// behind, and a later connect on it is answered as an invalid environment handle, because
// BindConnection checks that its environment still exists.
SQLRETURN QvOdbcDispatcher::FreeEnvironment(uint64_t environment)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!environments.contains(environment))
        throw InvalidHandleException(SQL_HANDLE_ENV, environment);
    // A connection under it still holds a back-end environment: as with any driver manager, an environment
    // with connections in use cannot be freed.
    const bool inUse = std::any_of(connections.begin(), connections.end(), [environment](const auto& item) {
        return item.second.environment == environment && item.second.backEnd != nullptr;
    });
    if (inUse)
        return SQL_ERROR;
    environments.erase(environment);
    return SQL_SUCCESS;
}

SQLRETURN QvOdbcDispatcher::SetConnectOption(uint64_t connection, SQLUSMALLINT option, SQLULEN value)
{
    const BackEndHandle owner = FindConnection(connection);
    // An unconnected handle, also after a failed connect, queues the option instead;
    // ConnectWithArchitecture replays the queue in the order the options were set.
    if (owner.backEnd)
        return owner.backEnd->SetConnectOptionW(owner.handle, option, value);
    std::lock_guard<std::mutex> guard(lock);
    const auto found = connections.find(connection);
    if (found == connections.end())
        throw InvalidHandleException(SQL_HANDLE_DBC, connection);
    found->second.pendingOptions.emplace_back(option, value);
    return SQL_SUCCESS;
}

// Refuses a connection that already has a back end, so a failed binding must be taken back first.
// Each bind gets a new serial, and the queued options are handed out and emptied in one step, so
// each is replayed at most once.
std::vector<std::pair<uint16_t, uint64_t>> QvOdbcDispatcher::BindConnection(uint64_t connection, const Binding& binding)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = connections.find(connection);
    if (found == connections.end())
        throw InvalidHandleException(SQL_HANDLE_DBC, connection);
    ConnectionEntry& entry = found->second;
    if (!environments.contains(entry.environment))
        throw InvalidHandleException(SQL_HANDLE_ENV, entry.environment);
    if (entry.backEnd)
        throw std::logic_error("Attempting to connect a connection handle that is already connected");
    entry.backEnd = binding.backEnd;
    entry.backEndConnection = binding.connection;
    entry.backEndEnvironment = binding.environment;
    entry.connected = false;
    // The serial lets MarkConnected and FindErrorTarget tell this bind apart from any later one on
    // the same connection.
    entry.bindSerial = nextBindSerial++;
    return std::exchange(entry.pendingOptions, {});
}

// The serial must still be the one read before ConnectW: if the connection was disconnected and
// bound again while the back end worked, the older connect's success does not mark the newer
// binding.
void QvOdbcDispatcher::MarkConnected(uint64_t connection, uint64_t bindSerial)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = connections.find(connection);
    if (found != connections.end() && found->second.bindSerial == bindSerial && found->second.backEnd)
        found->second.connected = true;
}

SQLRETURN QvOdbcDispatcher::ConnectWithArchitecture(uint64_t connection, int architecture)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = connections.find(connection);
        if (found == connections.end())
            throw InvalidHandleException(SQL_HANDLE_DBC, connection);
        // Connecting again over a live connection would lose it; the driver manager refuses that too.
        if (found->second.connected)
            return SQL_ERROR;
    }
    // Handles left by an earlier failed connect are freed first; without this BindConnection would
    // refuse the connection as already connected.
    FreeBinding(TakeFailedBinding(connection));

    IQvOdbcBackEnd& backEnd = FindBackEnd(architecture);
    // An allocation that fails but gives a handle keeps its diagnostics there (the shared-memory back end's
    // helper could not start or was lost): the connect fails with them, as a refused login does.
    QvOdbcHandle environment = nullptr;
    const SQLRETURN allocated = backEnd.AllocEnv(&environment);
    if (!SQL_SUCCEEDED(allocated) && !environment)
        throw std::runtime_error("Unable to allocate back end environment handle: " + std::to_string(allocated));
    ScopeExit environmentCloser = MakeScopeExitEnvHandleCloser(environment, backEnd);
    QvOdbcHandle backEndConnection = nullptr;
    SQLRETURN result = backEnd.AllocConnect(environment, &backEndConnection);
    if (!SQL_SUCCEEDED(result) && !backEndConnection)
        return result;
    ScopeExit connectionCloser = MakeScopeExitDbcHandleCloser(backEndConnection, backEnd);

    // Binding comes before any failure code is looked at, so that handles that failed with
    // diagnostics are recorded; the closers are dismissed only once the bind succeeded, and free
    // both handles if it throws.
    const auto options = BindConnection(connection, {&backEnd, backEndConnection, environment});
    connectionCloser.Dismiss();
    environmentCloser.Dismiss();
    // A failed allocation returns its own code while its handles stay bound but unconnected, so
    // the next query on this connection reads their diagnostics.
    if (!SQL_SUCCEEDED(allocated))
        return allocated;
    if (!SQL_SUCCEEDED(result))
        return result;

    // The first option the back end refuses ends the replay with its code; later options are not
    // applied and the binding stays unconnected.
    for (const auto& [option, value] : options)
    {
        result = backEnd.SetConnectOptionW(backEndConnection, option, static_cast<SQLULEN>(value));
        if (!SQL_SUCCEEDED(result))
            return result;
    }
    return SQL_SUCCESS;
}

SQLRETURN QvOdbcDispatcher::Connect(uint64_t connection, const SQLWCHAR* dataSource, const SQLWCHAR* user,
                                    const SQLWCHAR* password, int architecture)
{
    const SQLRETURN prepared = ConnectWithArchitecture(connection, architecture);
    if (!SQL_SUCCEEDED(prepared))
        return prepared;
    Binding binding;
    uint64_t bindSerial = 0;
    {
        // The binding is read again because the lock was released after ConnectWithArchitecture;
        // the serial taken with it guards MarkConnected.
        std::lock_guard<std::mutex> guard(lock);
        const auto found = connections.find(connection);
        if (found == connections.end() || !found->second.backEnd)
            throw InvalidHandleException(SQL_HANDLE_DBC, connection);
        binding = {found->second.backEnd, found->second.backEndConnection, found->second.backEndEnvironment};
        bindSerial = found->second.bindSerial;
    }
    // A failed connect leaves the binding unconnected, so the connection's error queries still
    // reach this back-end connection.
    const SQLRETURN result = binding.backEnd->ConnectW(binding.connection, dataSource, user, password);
    if (SQL_SUCCEEDED(result))
        MarkConnected(connection, bindSerial);
    return result;
}

// Drops every statement entry of the connection and clears its binding under the lock; the caller
// frees the returned handles outside it.
QvOdbcDispatcher::Binding QvOdbcDispatcher::UnbindConnection(uint64_t connection)
{
    std::lock_guard<std::mutex> guard(lock);
    std::erase_if(statements, [connection](const StatementEntry& entry) { return entry.connection == connection; });
    const auto found = connections.find(connection);
    if (found == connections.end())
        throw InvalidHandleException(SQL_HANDLE_DBC, connection);
    ConnectionEntry& entry = found->second;
    const Binding taken{entry.backEnd, entry.backEndConnection, entry.backEndEnvironment};
    entry.backEnd = nullptr;
    entry.backEndConnection = nullptr;
    entry.backEndEnvironment = nullptr;
    entry.connected = false;
    return taken;
}

QvOdbcDispatcher::Binding QvOdbcDispatcher::TakeFailedBinding(uint64_t connection)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto found = connections.find(connection);
    // Nothing is taken from a connected entry or one without a back end; both give an empty
    // Binding, which FreeBinding ignores.
    if (found == connections.end() || found->second.connected || !found->second.backEnd)
        return {};
    ConnectionEntry& entry = found->second;
    const Binding taken{entry.backEnd, entry.backEndConnection, entry.backEndEnvironment};
    entry.backEnd = nullptr;
    entry.backEndConnection = nullptr;
    entry.backEndEnvironment = nullptr;
    return taken;
}

// Results are ignored. The connection is freed before its environment, the order ODBC requires.
void QvOdbcDispatcher::FreeBinding(const Binding& binding)
{
    if (!binding.backEnd)
        return;
    binding.backEnd->FreeConnect(binding.connection);
    if (binding.environment)
        binding.backEnd->FreeEnv(binding.environment);
}

SQLRETURN QvOdbcDispatcher::Disconnect(uint64_t connection)
{
    // An unconnected handle succeeds at once, after freeing any failed binding; a connected one is
    // unbound only when the back end's disconnect succeeds, and otherwise stays connected.
    const BackEndHandle owner = FindConnection(connection);
    if (!owner.backEnd)
    {
        FreeBinding(TakeFailedBinding(connection));
        return SQL_SUCCESS;
    }
    const SQLRETURN result = owner.backEnd->Disconnect(owner.handle);
    if (SQL_SUCCEEDED(result))
        FreeBinding(UnbindConnection(connection));
    return result;
}

// An unknown handle throws, while a known one without back-end handles gives an empty target,
// which the error queries answer with SQL_NO_DATA.
QvOdbcDispatcher::BackEndHandle QvOdbcDispatcher::FindErrorTarget(int kind, uint64_t handle)
{
    std::lock_guard<std::mutex> guard(lock);
    switch (kind)
    {
    case SQL_HANDLE_ENV:
    {
        if (!environments.contains(handle))
            break;
        // The back-end environment of the latest connect under it that still holds one.
        const ConnectionEntry* latest = nullptr;
        for (const auto& [value, entry] : connections)
        {
            // With connections bound under serials 3 and 5 to this environment, the one with
            // serial 5 is chosen, so the answer comes from the latest connect attempt.
            if (entry.environment == handle && entry.backEnd && (!latest || entry.bindSerial > latest->bindSerial))
                latest = &entry;
        }
        if (!latest)
            return {};
        return {latest->backEnd, latest->backEndEnvironment};
    }
    case SQL_HANDLE_DBC:
    {
        const auto found = connections.find(handle);
        if (found == connections.end())
            break;
        return {found->second.backEnd, found->second.backEndConnection};
    }
    case SQL_HANDLE_STMT:
    {
        const auto found = std::find_if(statements.begin(), statements.end(),
                                        [handle](const StatementEntry& entry) { return entry.statement == handle; });
        if (found == statements.end())
            break;
        return {found->backEnd, found->backEndStatement};
    }
    default: break;
    }
    throw InvalidHandleException(kind, handle);
}

SQLRETURN QvOdbcDispatcher::GetErrorA(int kind, uint64_t handle, SQLCHAR* state, SQLINTEGER* nativeError,
                                      SQLCHAR* message, SQLSMALLINT bufferLength, SQLSMALLINT* messageLength)
{
    const BackEndHandle target = FindErrorTarget(kind, handle);
    if (!target.backEnd)
        return SQL_NO_DATA;
    // The old-style query takes three handle slots; only the slot for the asked kind is filled,
    // the others are null.
    return target.backEnd->ErrorA(
        kind == SQL_HANDLE_ENV ? target.handle : nullptr, kind == SQL_HANDLE_DBC ? target.handle : nullptr,
        kind == SQL_HANDLE_STMT ? target.handle : nullptr, state, nativeError, message, bufferLength, messageLength);
}

SQLRETURN QvOdbcDispatcher::GetDiagnosticW(int kind, uint64_t handle, SQLSMALLINT recordNumber, SQLWCHAR* state,
                                           SQLINTEGER* nativeError, SQLWCHAR* message, SQLSMALLINT bufferLength,
                                           SQLSMALLINT* textLength)
{
    const BackEndHandle target = FindErrorTarget(kind, handle);
    if (!target.backEnd)
        return SQL_NO_DATA;
    if (recordNumber == -1)
    {
        return target.backEnd->ErrorW(
            kind == SQL_HANDLE_ENV ? target.handle : nullptr, kind == SQL_HANDLE_DBC ? target.handle : nullptr,
            kind == SQL_HANDLE_STMT ? target.handle : nullptr, state, nativeError, message, bufferLength, textLength);
    }
    // Any other record number goes to the record-based query, with the kind passed as the ODBC
    // handle type.
    return target.backEnd->GetDiagRecW(static_cast<SQLSMALLINT>(kind), target.handle, recordNumber, state, nativeError,
                                       message, bufferLength, textLength);
}

std::vector<std::pair<std::wstring, std::wstring>> QvOdbcDispatcher::ListDataSources(int architecture)
{
    // A fresh back-end environment serves only this listing and is freed when the function
    // returns; if it cannot be allocated the list is empty.
    IQvOdbcBackEnd& backEnd = FindBackEnd(architecture);
    std::vector<std::pair<std::wstring, std::wstring>> dataSources;
    QvOdbcHandle environment = nullptr;
    if (!SQL_SUCCEEDED(backEnd.AllocEnv(&environment)))
        return dataSources;
    ScopeExit closer = MakeScopeExitEnvHandleCloser(environment, backEnd);
    constexpr SQLSMALLINT BufferLength = 1024;
    std::vector<SQLWCHAR> name(BufferLength, 0);
    std::vector<SQLWCHAR> description(BufferLength, 0);
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // Starts with SQL_FETCH_FIRST and continues with SQL_FETCH_NEXT until the back end stops
    // succeeding, as with SQL_NO_DATA after the last source.
    while (SQL_SUCCEEDED(backEnd.DataSourcesW(environment, direction, name.data(), BufferLength, &nameLength,
                                              description.data(), BufferLength, &descriptionLength)))
    {
        // Keeps the read inside the buffers even if a back end fills one without a terminating zero.
        name.back() = 0;
        description.back() = 0;
        dataSources.emplace_back(Platform::SqlWToWide(name.data()), Platform::SqlWToWide(description.data()));
        direction = SQL_FETCH_NEXT;
    }
    return dataSources;
}

std::optional<size_t> QvOdbcDispatcher::GetMaxRowSize(uint64_t connection, SQLUSMALLINT columnCount)
{
    const BackEndHandle owner = FindConnection(connection);
    // The answer comes from the back end the connection is bound to, so a connection that is not
    // connected has none to give.
    if (!owner.backEnd)
        throw std::logic_error("Attempting to get max row size on an unconnected handle");
    return owner.backEnd->GetMaxRowSize(columnCount);
}
} // namespace Quorvelant
