/*
 * Creates ODBC environment handles and acts as the factory for connections and for pooled
 * connection-statement leases on them. MakeEnvironment owns the handle it allocates.
 * MakeEnvironmentFromHandle wraps a caller's handle, which the destructor leaves alone. Connect
 * and the pool both use shared_from_this, so an Environment works only when held by a shared_ptr,
 * as both factories make it.
 */
#include "rdbms/Environment.h"

#include "OdbcClientLib/QvOdbcApi.h"
#include "rdbms/ConnectionStatementPool.h"
#include "rdbms/ExceptionBase.h"
#include "rdbms/IConnection.h"

namespace Quorvelant::Rdbms
{
std::shared_ptr<IEnvironment> MakeEnvironment(size_t poolCapacity)
{
    SQLHENV handle = SQL_NULL_HENV;
    const SQLRETURN result = QvOdbc::SQLAllocEnv(&handle);
    // No handle exists yet to read records from, so the exception carries none.
    if (!SQL_SUCCEEDED(result))
        throw ExceptionBase(result, L"Failed to allocate a new SQL Environment handle",
                            std::vector<DiagnosticRecord>{});
    try
    {
        return std::make_shared<Environment>(handle, false, poolCapacity);
    }
    catch (...)
    {
        // If building the wrapper throws, no Environment exists to free the new handle, so it is
        // freed here.
        QvOdbc::SQLFreeEnv(handle);
        throw;
    }
}

std::shared_ptr<IEnvironment> MakeEnvironmentFromHandle(SQLHENV handle, size_t poolCapacity)
{
    return std::make_shared<Environment>(handle, true, poolCapacity);
}

Environment::Environment(SQLHENV handle, bool notOwned, size_t poolCapacity)
    : handle(handle), notOwned(notOwned), poolCapacity(poolCapacity)
{
}

Environment::~Environment()
{
    if (!notOwned)
        QvOdbc::SQLFreeEnv(handle);
}

std::shared_ptr<IConnection> Environment::Connect(const std::wstring& dataSource, const std::wstring& user,
                                                  const std::wstring& password, int architecture)
{
    return MakeConnection(shared_from_this(), dataSource, user, password, architecture);
}

// A capacity of 0 therefore reports exhausted even before the first acquire.
bool Environment::IsStatementPoolExhausted() const
{
    // Before the pool exists nothing is in use.
    return pool ? pool->IsExhausted() : poolCapacity == 0;
}

ConnectionStatementLease Environment::AcquireStatement(const std::wstring& dataSource, const std::wstring& user,
                                                       const std::wstring& password, int architecture)
{
    if (!pool)
        pool = MakeConnectionStatementPool(shared_from_this(), poolCapacity);
    return pool->Acquire(dataSource, user, password, architecture);
}

std::vector<DiagnosticRecord> Environment::GetDiagnostics() const
{
    return GetDiagnosticRecords(SQL_HANDLE_ENV, handle);
}
} // namespace Quorvelant::Rdbms
