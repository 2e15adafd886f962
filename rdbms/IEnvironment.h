#pragma once

#include "rdbms/ConnectionStatementLease.h"
#include "rdbms/DiagnosticRecord.h"

#include <sql.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class IConnection;

// An ODBC environment: connects to data sources and hands out pooled connection-statement pairs.
class IEnvironment
{
public:
    virtual ~IEnvironment() = default;
    virtual std::shared_ptr<IConnection> Connect(const std::wstring& dataSource, const std::wstring& user,
                                                 const std::wstring& password, int architecture) = 0;
    // Whether as many pooled pairs as the pool's capacity are in use.
    virtual bool IsStatementPoolExhausted() const = 0;
    // A pair from the environment's pool (made on the first call) for that data source, user and architecture.
    virtual ConnectionStatementLease AcquireStatement(const std::wstring& dataSource, const std::wstring& user,
                                                      const std::wstring& password, int architecture) = 0;
    virtual std::vector<DiagnosticRecord> GetDiagnostics() const = 0;
};

// Owns a new environment handle; throws ExceptionBase when it cannot be allocated.
std::shared_ptr<IEnvironment> MakeEnvironment(size_t poolCapacity);
// Over a handle that stays the caller's: it is never freed here.
std::shared_ptr<IEnvironment> MakeEnvironmentFromHandle(SQLHENV handle, size_t poolCapacity);
} // namespace Quorvelant::Rdbms
