#pragma once

#include "rdbms/IEnvironment.h"

#include <sql.h>

#include <memory>

namespace Quorvelant::Rdbms
{
class ConnectionStatementPool;

class Environment : public IEnvironment, public std::enable_shared_from_this<Environment>
{
public:
    // Made by MakeEnvironment and MakeEnvironmentFromHandle; a handle that is not owned is never freed.
    Environment(SQLHENV handle, bool notOwned, size_t poolCapacity);
    ~Environment() override;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    std::shared_ptr<IConnection> Connect(const std::wstring& dataSource, const std::wstring& user,
                                         const std::wstring& password, int architecture) override;
    bool IsStatementPoolExhausted() const override;
    ConnectionStatementLease AcquireStatement(const std::wstring& dataSource, const std::wstring& user,
                                              const std::wstring& password, int architecture) override;
    std::vector<DiagnosticRecord> GetDiagnostics() const override;

    SQLHENV GetHandle() const { return handle; }

private:
    SQLHENV handle;
    bool notOwned;
    size_t poolCapacity;
    // Made on the first AcquireStatement. It holds this environment in turn, so from then on both stay.
    std::shared_ptr<ConnectionStatementPool> pool;
};
} // namespace Quorvelant::Rdbms
