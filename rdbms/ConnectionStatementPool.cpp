/*
 * Hands out connection-statement pairs as leases and takes them back. Acquire moves a matching
 * free pair into the in-use list, or opens a new pair through the environment. When a lease
 * releases, its pair is found by its connection and statement pointers and moved to the free list.
 */
#include "rdbms/ConnectionStatementPool.h"

#include "rdbms/IConnection.h"
#include "rdbms/IEnvironment.h"
#include "rdbms/IStatement.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quorvelant::Rdbms
{
ConnectionStatementPool::ConnectionStatementPool(std::shared_ptr<IEnvironment> environment, size_t capacity)
    : environment(std::move(environment)), capacity(capacity)
{
}

ConnectionStatementLease ConnectionStatementPool::Acquire(const std::wstring& dataSource, const std::wstring& user,
                                                          const std::wstring& password, int architecture)
{
    // The capacity check comes first, so a full pool throws without opening a connection, and a
    // capacity of 0 refuses every call.
    if (IsExhausted())
        throw std::runtime_error("Connection statement pool is exhausted");
    std::shared_ptr<ConnectionStatementPool> self = shared_from_this();
    Login login{dataSource, user, password, architecture};
    const auto reusable =
        std::find_if(free.rbegin(), free.rend(), [&](const Pair& pair) { return pair.login == login; });
    Pair pair;
    if (reusable != free.rend())
    {
        pair = std::move(*reusable);
        // A reverse iterator's base() points one past its element, so std::next(reusable).base()
        // is the found element itself.
        free.erase(std::next(reusable).base());
    }
    else
    {
        pair.connection = environment->Connect(dataSource, user, password, architecture);
        pair.statement = pair.connection->CreateStatement();
        pair.login = std::move(login);
    }
    // The in-use entry is a copy, so it keeps the login and both pointers after the lease takes
    // its own.
    inUse.push_back(pair);
    return ConnectionStatementLease(std::move(self), std::move(pair.connection), std::move(pair.statement));
}

bool ConnectionStatementPool::Release(const ConnectionStatementLease& lease)
{
    const auto found = std::find_if(inUse.begin(), inUse.end(), [&](const Pair& pair) {
        return pair.connection == lease.GetConnection() && pair.statement == lease.GetStatement();
    });
    // A pair that is not in use, such as one released twice, leaves both lists unchanged.
    if (found == inUse.end())
        return true;
    free.push_back(std::move(*found));
    inUse.erase(found);
    return false;
}

std::shared_ptr<ConnectionStatementPool> MakeConnectionStatementPool(std::shared_ptr<IEnvironment> environment,
                                                                     size_t capacity)
{
    return std::make_shared<ConnectionStatementPool>(std::move(environment), capacity);
}
} // namespace Quorvelant::Rdbms
