#pragma once

#include "rdbms/ConnectionStatementLease.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Quorvelant::Rdbms
{
class IEnvironment;

// Connection-statement pairs of one environment: at most a fixed number in use at once, and pairs given back
// are reused, but only for the same data source, user, password and architecture they were opened with.
// Pairs are never closed by the pool. Not thread-safe: used from one thread at a time.
class ConnectionStatementPool : public std::enable_shared_from_this<ConnectionStatementPool>
{
public:
    ConnectionStatementPool(std::shared_ptr<IEnvironment> environment, size_t capacity);

    // The free pair of that login given back last, or a new one; throws std::runtime_error when the pool is
    // exhausted and passes the connect or statement errors through.
    ConnectionStatementLease Acquire(const std::wstring& dataSource, const std::wstring& user,
                                     const std::wstring& password, int architecture);
    // False when the lease's pair was in use and is free now; true when it was not in use.
    bool Release(const ConnectionStatementLease& lease);

    size_t GetCapacity() const { return capacity; }

    size_t GetInUseCount() const { return inUse.size(); }

    size_t GetFreeCount() const { return free.size(); }

    bool IsExhausted() const { return inUse.size() >= capacity; }

private:
    struct Login
    {
        std::wstring dataSource;
        std::wstring user;
        std::wstring password;
        int architecture = 0;

        friend bool operator==(const Login&, const Login&) = default;
    };

    struct Pair
    {
        Login login;
        std::shared_ptr<IConnection> connection;
        std::shared_ptr<IStatement> statement;
    };

    std::shared_ptr<IEnvironment> environment;
    size_t capacity;
    // In order of handing out.
    std::vector<Pair> inUse;
    // In order of giving back.
    std::vector<Pair> free;
};

std::shared_ptr<ConnectionStatementPool> MakeConnectionStatementPool(std::shared_ptr<IEnvironment> environment,
                                                                     size_t capacity);
} // namespace Quorvelant::Rdbms
