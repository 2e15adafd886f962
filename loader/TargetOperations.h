#pragma once

#include "metadata/ITargetConnectionCache.h"
#include "platform/CString.h"

#include <sql.h>

#include <cstdint>
#include <functional>

class CZmxMetaCom;
struct structZmxConnection;

namespace Quorvelant::TargetAccess
{
class IView;

// The run's cache of target-database connections, keyed by repository connection key (0 or less: the
// repository's own data source). A caller borrows a connection with a ready statement and gives it back;
// idle connections stay open for the next caller until the object is done.
class TargetOperations : public ITargetConnectionCache
{
public:
    static constexpr int SlotCount = 11;
    // An idle connection older than this is checked with a statement before it is lent again.
    static constexpr uint32_t IdleCheckMilliseconds = 301000;

    // Milliseconds of a monotonic clock; wraps like a 32-bit tick count.
    using TickSource = std::function<uint32_t()>;

    explicit TargetOperations(IView& view, TickSource ticks = {});
    ~TargetOperations() override;
    TargetOperations(const TargetOperations&) = delete;
    TargetOperations& operator=(const TargetOperations&) = delete;

    // Lends a connection of that key with an open statement. A slot that is lent out is never handed to a
    // second caller nor closed to make room: when every slot is lent, the request fails.
    bool GetConnection(int connectKey, int& slot, SQLHENV& environment, SQLHDBC& connection,
                       SQLHSTMT& statement) override;
    // Always true.
    bool ReleaseConnection(int slot) override;
    // True when the slot had been connected or held a handle.
    bool CloseConnection(int slot);
    // Puts a Parallel Data Warehouse connection back into the database it started in.
    bool RestoreDefaultDatabase(int slot, CString database);
    // Reads and reports the slot's diagnostic when the return code is a failure; true when it reported.
    bool ReportOdbcError(int slot, int returnCode, CString status, CString message,
                         const OdbcErrorReportOptions& options = {}) override;
    // Server and database of a connection, asked of the database itself when the record lacks them; true
    // when both are known.
    bool GetConnectionDetails(const structZmxConnection& connection, CString& server, CString& port, CString& database,
                              CString& user, CString& password) override;

    // Not owned; set by the per-object driver.
    CZmxMetaCom* metaCom = nullptr;

    // The latest ODBC result and diagnostic.
    int16_t lastReturnCode = 0;
    char sqlState[6] = {};
    char driverMessage[512] = {};
    int16_t messageLength = 0;
    int32_t nativeError = 0;
    int16_t errorReadResult = 0;
    // Text of the latest failure and name of the latest failing operation.
    CString lastError;
    CString lastStatus;

private:
    struct ConnectSettings
    {
        CString dataSource;
        CString user;
        CString password;
        int databaseType = 1;
        int architecture = 0;
    };

    bool IsSlot(int slot) const { return slot >= 0 && slot < SlotCount; }
    int FindSlotFor(int connectKey);
    bool IsIdleCheckDue(int slot) const;
    void CheckIdleConnection(int slot);
    bool KeepsWorkingConnection(int slot);
    bool Connect(int slot, int connectKey);
    const char* ReadConnectSettings(int connectKey, ConnectSettings& settings);
    bool MakeStatement(int slot);
    void SetSessionIdentifier(int slot);
    void ReadDefaultDatabase(int slot);
    void Fail(int slot, const char* text);
    void LogErrorEntry(const CString& message, const CString& nativeText);

    int connectKeys[SlotCount];
    int databaseTypes[SlotCount];
    SQLHENV environments[SlotCount] = {};
    SQLHDBC connections[SlotCount] = {};
    SQLHSTMT statements[SlotCount] = {};
    bool connected[SlotCount] = {};
    bool inUse[SlotCount] = {};
    uint32_t lastUse[SlotCount] = {};
    CString dbmsVersions[SlotCount];
    CString defaultDatabases[SlotCount];

    IView& view;
    TickSource ticks;
};
} // namespace Quorvelant::TargetAccess
