#pragma once

#include "platform/CString.h"

#include <sql.h>

struct structZmxConnection;

namespace Quorvelant::TargetAccess
{
// How ReportOdbcError treats a return code and its diagnostic.
struct OdbcErrorReportOptions
{
    // The driver's message follows the caller's after a blank.
    bool appendDriverMessage = true;
    // SQL_SUCCESS_WITH_INFO counts as success.
    bool infoIsSuccess = true;
    // The slot is given back, and closed when the table was missing (S0002).
    bool releaseOnMissingTable = false;
    // A native error of 100 (no data) is not reported.
    bool ignoreNoDataError = false;
    // Off: nothing is read nor reported.
    bool enabled = true;
};

// What the repository reader asks of the run's target-connection cache: the engine owns the cache, the
// reader only borrows connections from it, so the reader sees no more than these calls.
class ITargetConnectionCache
{
public:
    virtual ~ITargetConnectionCache() = default;

    // Lends a connection of that key with an open statement; false when none can be lent.
    virtual bool GetConnection(int connectKey, int& slot, SQLHENV& environment, SQLHDBC& connection,
                               SQLHSTMT& statement) = 0;
    virtual bool ReleaseConnection(int slot) = 0;
    // Reads and reports the slot's diagnostic when the return code is a failure; true when it reported.
    virtual bool ReportOdbcError(int slot, int returnCode, CString status, CString message,
                                 const OdbcErrorReportOptions& options = {}) = 0;
    // Server and database of a connection, asked of the database itself when the record lacks them; true
    // when both are known.
    virtual bool GetConnectionDetails(const structZmxConnection& connection, CString& server, CString& port,
                                      CString& database, CString& user, CString& password) = 0;
};
} // namespace Quorvelant::TargetAccess
