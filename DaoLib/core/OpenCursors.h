#pragma once

namespace Quorvelant::Rdbms
{
class IStatement;
}

namespace Quorvelant::Dao
{
// The statements that a live row set reads from. A statement has one cursor and one set of column
// bindings, and releasing a row set unbinds whatever is bound, so nothing else may run on a statement
// while a row set of it is alive.
class OpenCursors
{
public:
    static void Add(const Rdbms::IStatement* statement);
    static void Remove(const Rdbms::IStatement* statement) noexcept;
    // Throws std::logic_error when a row set still reads from the statement.
    static void CheckNoneOpen(const Rdbms::IStatement* statement);
};
} // namespace Quorvelant::Dao
