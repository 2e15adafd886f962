/*
 * Keeps a fixed pool of SlotCount ODBC slots, each with its own environment, connection and
 * statement handles, connect key, lent flag, last-use tick, database type and default database.
 * GetConnection lends a slot: FindSlotFor picks one, then the slot's connection is kept if the
 * driver still answers, else Connect opens it anew, and MakeStatement supplies a statement.
 * ReleaseConnection hands the slot back with its connection still open, so a later GetConnection
 * for the same key can reuse it. ReportOdbcError records the driver's diagnostics, reports and
 * logs them through the view, and can release or close the slot. Each handle that GetConnection
 * gives out stays owned by its slot and is valid only until that slot is released or closed.
 */
#include "loader/TargetOperations.h"

#include "OdbcBridgeCommonLib/QvOdbcTypes.h"
#include "OdbcClientLib/QvOdbcApi.h"
#include "loader/IView.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/records/structZmxConnection.h"
#include "platform/TextConversion.h"
#include "rdbms/DatabaseType.h"

#include <chrono>
#include <cstring>
#include <string>

namespace Quorvelant::TargetAccess
{
namespace
{

// The 32-bit millisecond count wraps; elapsed times are taken as unsigned differences, which stay
// right across the wrap.
uint32_t SteadyTicks()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

SQLRETURN ExecDirect(SQLHSTMT statement, const std::string& sql)
{
    // The ODBC call takes a non-const SQLCHAR pointer, hence the casts; SQL_NTS makes the driver
    // read up to the terminating nul.
    return QvOdbc::SQLExecDirectA(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
}

// An info text of the connection, or empty when the driver gives none.
CString InfoText(SQLHDBC connection, SQLUSMALLINT infoType)
{
    // A text longer than the buffer comes back cut off, since SQL_SUCCESS_WITH_INFO still counts
    // as success here.
    char buffer[512] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = QvOdbc::SQLGetInfoA(connection, infoType, buffer, sizeof buffer, &length);
    if (!SQL_SUCCEEDED(rc) || length <= 0)
        return CString();
    return CString(buffer, static_cast<int>(std::strlen(buffer)));
}

// A text as one SQL string literal's content.
std::string EscapedLiteral(const CString& text)
{
    // Each quote is doubled, for example O'Brien becomes O''Brien.
    std::string escaped;
    for (char ch : text.str())
    {
        escaped += ch;
        if (ch == '\'')
            escaped += '\'';
    }
    return escaped;
}

// A database name as a bracketed identifier, so that names with blanks, hyphens or brackets work.
std::string BracketedIdentifier(const CString& name)
{
    // A closing bracket is doubled, for example a]b becomes [a]]b].
    std::string quoted = "[";
    for (char ch : name.str())
    {
        quoted += ch;
        if (ch == ']')
            quoted += ']';
    }
    return quoted + "]";
}

// Closes the cursor and drops the bindings (and the parameters) so that the slot's statement can be lent
// again. A reset that fails is not reported: the next caller's statement fails and reports then.
void ResetStatement(SQLHSTMT statement, bool parameters)
{
    QvOdbc::SQLFreeStmt(statement, SQL_CLOSE);
    QvOdbc::SQLFreeStmt(statement, SQL_UNBIND);
    // Only callers that may have bound parameters pass true, such as SetSessionIdentifier and
    // ReleaseConnection.
    if (parameters)
        QvOdbc::SQLFreeStmt(statement, SQL_RESET_PARAMS);
}

// Pairs BeginProgress with EndProgress for a scope, so the progress ends even when the connect
// throws; it cannot be copied, so EndProgress runs once.
class ProgressScope
{
public:
    ProgressScope(IView& view, const CString& text) : view(view) { view.BeginProgress(text, true); }
    ~ProgressScope() { view.EndProgress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    IView& view;
};
} // namespace

// A null TickSource falls back to SteadyTicks. Each slot starts free: key -1 and no known database
// type.
TargetOperations::TargetOperations(IView& view, TickSource ticks)
    : view(view), ticks(ticks ? std::move(ticks) : TickSource(SteadyTicks))
{
    for (int i = 0; i < SlotCount; ++i)
    {
        connectKeys[i] = -1;
        databaseTypes[i] = DatabaseOther;
    }
}

// Closes lent slots too, so any handle still held by a caller is dropped here.
TargetOperations::~TargetOperations()
{
    for (int i = 0; i < SlotCount; ++i)
        CloseConnection(i);
}

// On success the caller holds the slot until ReleaseConnection(slot). For example, connect keys 0
// and -5 both map to key 0 and can share a cached slot.
bool TargetOperations::GetConnection(int connectKey, int& slot, SQLHENV& environment, SQLHDBC& connection,
                                     SQLHSTMT& statement)
{
    slot = 0;
    // Every key of 0 or less names the repository's own data source: one cache key for all of them, and
    // never -1, which marks a free slot.
    const int key = connectKey > 0 ? connectKey : 0;
    const int found = FindSlotFor(key);
    if (found < 0)
        return false;
    slot = found;

    bool needsStatement = true;
    if (KeepsWorkingConnection(found))
    {
        // The connection still answers, so only the cursor is closed; if even that fails,
        // MakeStatement replaces the statement.
        needsStatement = !SQL_SUCCEEDED(QvOdbc::SQLFreeStmt(statements[found], SQL_CLOSE));
    }
    else if (!Connect(found, key))
    {
        return false;
    }

    if (needsStatement && !MakeStatement(found))
    {
        // Fail closes the slot, dropping the connection that was just made.
        Fail(found, "The connection to the tgt data database could not be established.");
        return false;
    }

    // Records the database that the login lands in, so ReleaseConnection can switch back to it.
    // Connect empties the name, so it is read once per connection, or again on a later lending if
    // the read failed.
    if (databaseTypes[found] == DatabasePdw && defaultDatabases[found].IsEmpty())
        ReadDefaultDatabase(found);

    connectKeys[found] = key;
    connected[found] = true;
    inUse[found] = true;
    // The stamp drives both the idle check and the least-recently-used choice in FindSlotFor.
    lastUse[found] = ticks();
    environment = environments[found];
    connection = connections[found];
    statement = statements[found];
    return true;
}

// The idle slot of that key, after its idle check; else a free slot; else the least recently lent idle
// slot, closed. -1 when every slot is lent out.
int TargetOperations::FindSlotFor(int connectKey)
{
    for (int i = 0; i < SlotCount; ++i)
    {
        // Only an idle slot of the same key is reused; a lent one is never shared. A failed idle
        // check closes the slot, yet it is still returned, and GetConnection then reconnects it.
        if (connectKeys[i] == connectKey && !inUse[i])
        {
            if (statements[i] != nullptr && IsIdleCheckDue(i))
                CheckIdleConnection(i);
            return i;
        }
    }
    for (int i = 0; i < SlotCount; ++i)
    {
        // A free slot has key -1, which CloseConnection sets.
        if (connectKeys[i] < 0 && !inUse[i])
            return i;
    }
    // Ages rather than tick values, so that the choice survives the tick count wrapping.
    const uint32_t now = ticks();
    int oldest = -1;
    for (int i = 0; i < SlotCount; ++i)
    {
        // For example, with now 10, a slot last used at 4294967290 (before the wrap) has age 16
        // and one used at 5 has age 5, so the first is taken.
        if (!inUse[i] && (oldest < 0 || now - lastUse[i] > now - lastUse[oldest]))
            oldest = i;
    }
    if (oldest < 0)
    {
        lastError.Format("All %d target connections are in use; connection %d cannot be opened.", SlotCount,
                         connectKey);
        view.ReportError(lastError);
        return -1;
    }
    // The evicted slot comes back empty, with key -1, so GetConnection's Connect starts it fresh.
    CloseConnection(oldest);
    return oldest;
}

bool TargetOperations::IsIdleCheckDue(int slot) const
{
    return ticks() - lastUse[slot] >= IdleCheckMilliseconds;
}

void TargetOperations::CheckIdleConnection(int slot)
{
    SQLRETURN rc;
    // A cheap query in each dialect; other databases get an SQLTables call with empty names as a
    // probe. Any cursor this leaves open is closed by GetConnection.
    switch (databaseTypes[slot])
    {
    case DatabaseDb2: rc = ExecDirect(statements[slot], "SELECT 1 FROM sysibm.sysdummy1;"); break;
    case DatabaseOracle: rc = ExecDirect(statements[slot], "SELECT 1 FROM DUAL"); break;
    case DatabaseSqlServer:
    case DatabaseTeradata:
    case DatabaseNetezza:
    case DatabaseGreenplum: rc = ExecDirect(statements[slot], "SELECT 1;"); break;
    default:
    {
        SQLWCHAR empty[1] = {0};
        rc = QvOdbc::SQLTablesW(statements[slot], empty, 0, empty, 0, empty, 0, empty, 0);
        break;
    }
    }
    // Only a hard error closes the slot; success with info or no data keeps it.
    if (rc == SQL_ERROR || rc == SQL_INVALID_HANDLE)
        CloseConnection(slot);
}

// True when the slot holds a connection that the driver still answers for.
bool TargetOperations::KeepsWorkingConnection(int slot)
{
    // An SQLGetInfo call on the driver name is used as a liveness probe. Only SQL_ERROR or
    // SQL_INVALID_HANDLE count as a dead connection.
    if (connections[slot] == nullptr)
        return false;
    char driver[128] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = QvOdbc::SQLGetInfoA(connections[slot], SQL_DRIVER_NAME, driver, sizeof driver, &length);
    return rc != SQL_ERROR && rc != SQL_INVALID_HANDLE;
}

bool TargetOperations::Connect(int slot, int connectKey)
{
    // Whatever the slot still holds is stale.
    CloseConnection(slot);

    if (!SQL_SUCCEEDED(QvOdbc::SQLAllocEnv(&environments[slot])))
    {
        environments[slot] = nullptr;
        Fail(slot, "Unable to re-allocate ODBC Environment");
        return false;
    }
    // The new environment must exist before SQLAllocConnect. ReportOdbcError returns true on
    // failure, and reads the diagnostics from that environment because the connection is null.
    const SQLRETURN allocated = QvOdbc::SQLAllocConnect(environments[slot], &connections[slot]);
    if (!SQL_SUCCEEDED(allocated))
        connections[slot] = nullptr;
    if (ReportOdbcError(slot, allocated, "Allocate ODBC Connection",
                        "Unable to allocate ODBC Connection for Tgt database.\n"))
    {
        CloseConnection(slot);
        return false;
    }

    ConnectSettings settings;
    // The handles are allocated before the settings are read, so a bad key still leaves a closed
    // slot behind via Fail.
    if (const char* failure = ReadConnectSettings(connectKey, settings))
    {
        Fail(slot, failure);
        return false;
    }

    const Platform::SqlWString dataSource = Platform::Utf8ToSqlW(settings.dataSource.str());
    const Platform::SqlWString user = Platform::Utf8ToSqlW(settings.user.str());
    Platform::SqlWString password = Platform::Utf8ToSqlW(settings.password.str());
    // Both connect attempts share the converted strings; the password copy stays alive until it is
    // wiped after the last attempt.
    auto connectWithTimeout = [&](int seconds) {
        // A driver without login time-outs waits its own time; the connect that follows reports any failure.
        QvOdbc::SQLSetConnectOptionA(connections[slot], SQL_LOGIN_TIMEOUT, static_cast<SQLULEN>(seconds));
        return QvOdbc::QvOdbcConnect(connections[slot], dataSource.c_str(), user.c_str(), password.c_str(),
                                     settings.architecture);
    };

    SQLRETURN rc;
    {
        CString progress;
        progress.Format("Connecting to %s (%s-bit) ...", settings.dataSource.GetString(),
                        settings.architecture == 0 ? "32" : "64");
        ProgressScope scope(view, progress);
        rc = connectWithTimeout(view.GetLoginTimeout());
    }
    // A second attempt, with the view's retry time-out, happens only when the view is interactive,
    // the first attempt failed and AskYesNo returns 0.
    if (view.IsInteractive() && !SQL_SUCCEEDED(rc)
        && view.AskYesNo("The database appears to not be responding, continue to wait for a connection?") == 0)
    {
        rc = connectWithTimeout(view.GetRetryLoginTimeout());
    }
    // Wipes the password's wide copy whether or not the connect succeeded.
    WipeMemory(password.data(), password.size() * sizeof(SQLWCHAR));
    if (ReportOdbcError(slot, rc, "Tgt Connect",
                        "ODBC Tgt Connection failed. The error returned from the odbc connection attempt is:\n"))
    {
        CloseConnection(slot);
        return false;
    }

    databaseTypes[slot] = settings.databaseType;
    connected[slot] = true;
    dbmsVersions[slot] = InfoText(connections[slot], SQL_DBMS_VER);
    // Emptied so that GetConnection reads the PDW default database for this new connection.
    defaultDatabases[slot].Empty();
    // Only later logins on this handle would see the time-out; a driver that keeps it does no harm.
    QvOdbc::SQLSetConnectOptionA(connections[slot], SQL_LOGIN_TIMEOUT, 0);
    return true;
}

// Null when the settings were read, else the failure.
const char* TargetOperations::ReadConnectSettings(int connectKey, ConnectSettings& settings)
{
    // Keys of 0 or less use the repository's own settings and need no metaCom lookup.
    if (connectKey <= 0)
    {
        const MetadataConnectionSettings& repository = GetMetadataConnectionSettings();
        settings.dataSource = repository.dataSource;
        settings.user = repository.userName;
        settings.password = repository.password;
        settings.databaseType = repository.databaseType;
        settings.architecture = repository.architecture;
        return nullptr;
    }
    structZmxConnection record;
    record.connectKey = connectKey;
    if (metaCom == nullptr || !metaCom->GetConnectionInfo(record, false))
        return "Failed to retrieve Connection info.";
    // A record without an ODBC source cannot be connected, even when it was read.
    if (record.odbcSource.IsEmpty())
        return "No ODBC connection defined for the target database";
    settings.dataSource = record.odbcSource;
    settings.user = record.logins.odbcUser;
    settings.password = record.logins.odbcPassword;
    settings.databaseType = record.databaseType;
    settings.architecture = record.attributes.odbcDsnArchitecture;
    return nullptr;
}

bool TargetOperations::MakeStatement(int slot)
{
    if (statements[slot] != nullptr)
    {
        // The old statement is forgotten whether or not the driver drops it: a new one replaces it.
        QvOdbc::SQLFreeStmt(statements[slot], SQL_DROP);
        statements[slot] = nullptr;
    }
    // SQLAllocStmt failure or a missing connection both leave the slot without a statement;
    // GetConnection then fails the slot.
    if (connections[slot] == nullptr || !SQL_SUCCEEDED(QvOdbc::SQLAllocStmt(connections[slot], &statements[slot])))
    {
        statements[slot] = nullptr;
        return false;
    }
    // The Oracle session identifier is set only when the repository settings name one.
    if (databaseTypes[slot] == DatabaseOracle && !GetMetadataConnectionSettings().sessionIdentifier.IsEmpty())
        SetSessionIdentifier(slot);
    return true;
}

void TargetOperations::SetSessionIdentifier(int slot)
{
    SQLINTEGER result = 0;
    SQLLEN indicator = 0;
    // Without its bound result the call has nowhere to write: it is not made.
    if (SQL_SUCCEEDED(QvOdbc::SQLBindParameter(statements[slot], 1, SQL_PARAM_OUTPUT, SQL_C_LONG, SQL_INTEGER, 0, 0,
                                               &result, 0, &indicator)))
    {
        // The identifier only labels the session for the database's monitoring: a session without it works.
        ExecDirect(statements[slot], "{?=CALL DBMS_SESSION.set_identifier('"
                                         + EscapedLiteral(GetMetadataConnectionSettings().sessionIdentifier) + "')}");
    }
    // The bound result lives on this stack frame: no later statement may write to it.
    ResetStatement(statements[slot], true);
}

// A name of up to 255 characters; strnlen keeps the length in bounds even if the driver fills the
// whole buffer.
void TargetOperations::ReadDefaultDatabase(int slot)
{
    char name[256] = {};
    SQLLEN indicator = 0;
    if (SQL_SUCCEEDED(ExecDirect(statements[slot], "SELECT DB_NAME()"))
        && SQL_SUCCEEDED(QvOdbc::SQLBindCol(statements[slot], 1, SQL_C_CHAR, name, sizeof name, &indicator))
        && SQL_SUCCEEDED(QvOdbc::SQLFetch(statements[slot])) && indicator != SQL_NULL_DATA)
    {
        defaultDatabases[slot] = CString(name, static_cast<int>(strnlen(name, sizeof name)));
    }
    ResetStatement(statements[slot], false);
}

// Every failure that goes through here also closes the slot, so its next lending starts with a new
// connect.
void TargetOperations::Fail(int slot, const char* text)
{
    lastError = text;
    view.ReportError(lastError);
    CloseConnection(slot);
}

void TargetOperations::LogErrorEntry(const CString& message, const CString& nativeText)
{
    // Uses the driver message from the last ReportOdbcError. Without metaCom, a default RunResult
    // stands in for the job context.
    const RunResult jobContext = metaCom != nullptr ? metaCom->runResult : RunResult();
    view.AddErrorLogEntry("E", jobContext, message, nativeText, CString(driverMessage), CString());
}

// Returns true in every case, even for an out-of-range slot. The connection and key are kept, so
// FindSlotFor can hand the slot out again.
bool TargetOperations::ReleaseConnection(int slot)
{
    if (!IsSlot(slot))
        return true;
    if (statements[slot] != nullptr)
    {
        ResetStatement(statements[slot], true);
        RestoreDefaultDatabase(slot, defaultDatabases[slot]);
    }
    inUse[slot] = false;
    return true;
}

bool TargetOperations::CloseConnection(int slot)
{
    if (!IsSlot(slot))
        return false;
    // True when anything was open: a connected flag or any handle still held.
    bool closed = connected[slot];
    // Handles are forgotten whatever their release returns: a slot that is closed starts anew.
    if (statements[slot] != nullptr)
    {
        QvOdbc::SQLFreeStmt(statements[slot], SQL_DROP);
        statements[slot] = nullptr;
        closed = true;
    }
    if (connections[slot] != nullptr)
    {
        QvOdbc::SQLDisconnect(connections[slot]);
        QvOdbc::SQLFreeConnect(connections[slot]);
        connections[slot] = nullptr;
        closed = true;
    }
    if (environments[slot] != nullptr)
    {
        QvOdbc::SQLFreeEnv(environments[slot]);
        environments[slot] = nullptr;
        closed = true;
    }
    connectKeys[slot] = -1;
    inUse[slot] = false;
    connected[slot] = false;
    lastUse[slot] = 0;
    databaseTypes[slot] = DatabaseOther;
    defaultDatabases[slot].Empty();
    return closed;
}

// True in every case; the USE runs only for a PDW slot with a known default database.
bool TargetOperations::RestoreDefaultDatabase(int slot, CString database)
{
    if (!IsSlot(slot) || statements[slot] == nullptr)
        return true;
    if (databaseTypes[slot] == DatabasePdw && !database.IsEmpty())
    {
        // Best effort, and always true: a connection left in the other database stays usable.
        ExecDirect(statements[slot], "USE " + BracketedIdentifier(database));
        ResetStatement(statements[slot], false);
    }
    return true;
}

bool TargetOperations::ReportOdbcError(int slot, int returnCode, CString status, CString message,
                                       const OdbcErrorReportOptions& options)
{
    if (!status.IsEmpty())
        lastStatus = status;
    // The previous diagnostics are cleared first, so a later read never mixes in an old message.
    lastError.Empty();
    lastReturnCode = static_cast<int16_t>(returnCode);
    sqlState[0] = '\0';
    driverMessage[0] = '\0';
    messageLength = 0;
    nativeError = 0;

    // False means nothing was reported: reporting is disabled, the call succeeded, or info counts
    // as success.
    if (!options.enabled || returnCode == SQL_SUCCESS || (returnCode == SQL_SUCCESS_WITH_INFO && options.infoIsSuccess))
        return false;

    const bool valid = IsSlot(slot);
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    // Asks with the slot's handles, so the most specific handle's diagnostic is returned; an
    // out-of-range slot passes null handles.
    errorReadResult = QvOdbc::SQLErrorA(
        valid ? environments[slot] : nullptr, valid ? connections[slot] : nullptr, valid ? statements[slot] : nullptr,
        state, &native, reinterpret_cast<SQLCHAR*>(driverMessage), sizeof driverMessage, &messageLength);
    if (!SQL_SUCCEEDED(errorReadResult))
    {
        driverMessage[0] = '\0';
        messageLength = 0;
    }
    else
    {
        // The SQLSTATE is five characters, and the state buffer of six keeps it terminated.
        std::memcpy(sqlState, state, 5);
        sqlState[5] = '\0';
        nativeError = native;
    }
    driverMessage[sizeof driverMessage - 1] = '\0';
    // A native error of 100 is skipped when the options ask for it, and nothing is reported.
    if (options.ignoreNoDataError && nativeError == 100)
        return false;

    view.SetStatusText(lastStatus);
    lastError = options.appendDriverMessage ? message + " " + driverMessage : message;
    view.ReportError(lastError);
    CString nativeText;
    nativeText.Format("%d", static_cast<int>(nativeError));
    LogErrorEntry(message, nativeText);

    // With releaseOnMissingTable the slot is handed back; state S0002 closes it as well.
    if (options.releaseOnMissingTable && valid)
    {
        ReleaseConnection(slot);
        if (std::strcmp(sqlState, "S0002") == 0)
            CloseConnection(slot);
    }
    // State 08S01 closes the slot, so its next lending reconnects; CloseConnection ignores an
    // out-of-range slot.
    if (std::strcmp(sqlState, "08S01") == 0)
        CloseConnection(slot);
    return true;
}

// Fills the details from the record, and asks the driver for a missing server or database name,
// except for Hive, over a borrowed slot that is released again. Returns true only when both names
// are known.
bool TargetOperations::GetConnectionDetails(const structZmxConnection& connection, CString& server, CString& port,
                                            CString& database, CString& user, CString& password)
{
    if (connection.odbcSource.IsEmpty())
    {
        lastError = "No ODBC source string set";
        return false;
    }
    server = connection.attributes.dbServer;
    port = connection.attributes.dbPort;
    database = connection.databaseId;
    user = connection.logins.plainExtractUser;
    password = connection.logins.plainExtractPassword;

    if (connection.databaseType != DatabaseHive && (server.IsEmpty() || database.IsEmpty()))
    {
        int slot = 0;
        SQLHENV environment = nullptr;
        SQLHDBC handle = nullptr;
        SQLHSTMT statement = nullptr;
        if (GetConnection(connection.connectKey, slot, environment, handle, statement))
        {
            if (server.IsEmpty())
                server = InfoText(handle, SQL_SERVER_NAME);
            if (database.IsEmpty())
                database = InfoText(handle, SQL_DATABASE_NAME);
            ReleaseConnection(slot);
        }
    }
    return !server.IsEmpty() && !database.IsEmpty();
}
} // namespace Quorvelant::TargetAccess
