/*
 * Keeps one process-wide, mutex-guarded set of the statements that live row sets read from: Add
 * registers a statement and refuses it twice, Remove drops it, and CheckNoneOpen refuses any
 * statement still registered.
 */
#include "DaoLib/core/OpenCursors.h"

#include <mutex>
#include <set>
#include <stdexcept>

namespace Quorvelant::Dao
{
namespace
{
std::mutex& Guard()
{
    static std::mutex guard;
    return guard;
}

std::set<const Rdbms::IStatement*>& Statements()
{
    static std::set<const Rdbms::IStatement*> statements;
    return statements;
}
} // namespace

void OpenCursors::Add(const Rdbms::IStatement* statement)
{
    const std::lock_guard lock(Guard());
    // A statement is known only by its address, so two distinct objects never clash.
    if (Statements().count(statement) != 0)
        throw std::logic_error("A row set is still open on this statement; release it before the next operation");
    Statements().insert(statement);
}

void OpenCursors::Remove(const Rdbms::IStatement* statement) noexcept
{
    const std::lock_guard lock(Guard());
    // Erasing an absent statement does nothing, so a second Remove is harmless.
    Statements().erase(statement);
}

void OpenCursors::CheckNoneOpen(const Rdbms::IStatement* statement)
{
    const std::lock_guard lock(Guard());
    if (Statements().count(statement) != 0)
        throw std::logic_error("A row set is still open on this statement; release it before the next operation");
}
} // namespace Quorvelant::Dao
