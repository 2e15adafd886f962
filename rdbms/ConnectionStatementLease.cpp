/*
 * Implements the lease's moves and its return to the pool. A moved-from lease has no pool, so only
 * the lease that holds a pair calls Release. It does so while its connection and statement are
 * still set, because the pool matches on them.
 */
#include "rdbms/ConnectionStatementLease.h"

#include "rdbms/ConnectionStatementPool.h"

#include <utility>

namespace Quorvelant::Rdbms
{
ConnectionStatementLease::ConnectionStatementLease(std::shared_ptr<ConnectionStatementPool> pool,
                                                   std::shared_ptr<IConnection> connection,
                                                   std::shared_ptr<IStatement> statement)
    : pool(std::move(pool)), connection(std::move(connection)), statement(std::move(statement))
{
}

ConnectionStatementLease::ConnectionStatementLease(ConnectionStatementLease&& other) noexcept
    : pool(std::move(other.pool)), connection(std::move(other.connection)), statement(std::move(other.statement))
{
}

ConnectionStatementLease& ConnectionStatementLease::operator=(ConnectionStatementLease&& other) noexcept
{
    if (this != &other)
    {
        // The pair held so far goes back first; otherwise it would stay counted in use with no
        // lease left to return it.
        GiveBack();
        pool = std::move(other.pool);
        connection = std::move(other.connection);
        statement = std::move(other.statement);
    }
    return *this;
}

ConnectionStatementLease::~ConnectionStatementLease()
{
    GiveBack();
}

void ConnectionStatementLease::GiveBack() noexcept
{
    if (pool)
    {
        try
        {
            pool->Release(*this);
        }
        catch (...)
        {
            // Only memory can run out here; the pair then stays counted in use, which is the safe side.
        }
    }
    // These are cleared even when Release threw, so a second GiveBack finds no pool and does
    // nothing.
    statement.reset();
    connection.reset();
    pool.reset();
}
} // namespace Quorvelant::Rdbms
