#pragma once

#include <memory>

namespace Quorvelant::Rdbms
{
class ConnectionStatementPool;
class IConnection;
class IStatement;

// A connection and a statement on it, borrowed from a pool until the lease is destroyed. A lease moves but
// is never copied: a copy destroyed first would give the pair back while the other copy still uses it.
class ConnectionStatementLease
{
public:
    // An empty lease that belongs to no pool.
    ConnectionStatementLease() = default;
    ConnectionStatementLease(std::shared_ptr<ConnectionStatementPool> pool, std::shared_ptr<IConnection> connection,
                             std::shared_ptr<IStatement> statement);
    ConnectionStatementLease(const ConnectionStatementLease&) = delete;
    ConnectionStatementLease& operator=(const ConnectionStatementLease&) = delete;
    // The source is left empty.
    ConnectionStatementLease(ConnectionStatementLease&& other) noexcept;
    // Gives back the pair held so far, then takes over the other's.
    ConnectionStatementLease& operator=(ConnectionStatementLease&& other) noexcept;
    // Gives the pair back to its pool.
    ~ConnectionStatementLease();

    const std::shared_ptr<ConnectionStatementPool>& GetPool() const { return pool; }

    const std::shared_ptr<IConnection>& GetConnection() const { return connection; }

    const std::shared_ptr<IStatement>& GetStatement() const { return statement; }

    // Whether both leases hold the same connection and statement.
    bool IsSamePair(const ConnectionStatementLease& other) const
    {
        return connection == other.connection && statement == other.statement;
    }

private:
    void GiveBack() noexcept;

    std::shared_ptr<ConnectionStatementPool> pool;
    std::shared_ptr<IConnection> connection;
    std::shared_ptr<IStatement> statement;
};
} // namespace Quorvelant::Rdbms
