#pragma once

#include "DaoLib/core/IRowSet.h"
#include "DaoLib/core/OpenCursors.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Quorvelant::Dao
{
// The rows of a query, fetched into the set's own Row, whose members are the statement's bound columns.
template <typename Row>
class RdbmsRowSet : public IRowSet<Row>
{
public:
    // Binds the Row's columns; nothing is fetched yet. Refused while another row set reads the statement,
    // since releasing either would unbind the other's buffers. A set read to its end lets go of the statement
    // at once, so the next operation may run while the set is still held.
    explicit RdbmsRowSet(std::shared_ptr<Rdbms::IStatement> statementIn)
        : RdbmsRowSet(std::move(statementIn), [](Row& bound) { return bound.GetColumnBindings(); })
    {
    }

    // For a Row whose columns depend on the query (an object type, a column prefix): the Row is built in
    // place from shape, and bind(row) gives its bindings as the Row then stands.
    template <typename Bind, typename... Shape>
    RdbmsRowSet(std::shared_ptr<Rdbms::IStatement> statementIn, Bind bind, Shape&&... shape)
        : row(std::forward<Shape>(shape)...), statement(std::move(statementIn))
    {
        if (!statement)
            throw std::runtime_error("Empty statement object used in iterator");
        OpenCursors::Add(statement.get());
        try
        {
            statement->BindColumns(bind(row));
        }
        catch (...)
        {
            Release();
            throw;
        }
    }

    RdbmsRowSet(const RdbmsRowSet&) = delete;
    RdbmsRowSet& operator=(const RdbmsRowSet&) = delete;

    ~RdbmsRowSet() override
    {
        if (!released)
            Release();
    }

    bool IsEnd() const override { return end; }

    bool IsEmpty() const override { return empty; }

    // There is no rewinding: a second call fetches the next row, or, once the set let go of the statement,
    // finds none.
    void First() override
    {
        if (released)
        {
            end = empty = true;
            return;
        }
        end = statement->Fetch() == Rdbms::StatementResult::NoData;
        empty = end;
        if (end)
            Release();
    }

    void MoveNext() override
    {
        if (end)
            throw std::runtime_error("Reached the end of data -- can't move next");
        end = statement->Fetch() == Rdbms::StatementResult::NoData;
        if (end)
            Release();
    }

    const Row& Current() const override { return row; }

    Row& Current() override { return row; }

private:
    // The buffers go with this set, so no binding may outlive it. Done once: after it, the statement may
    // carry another operation's cursor and bindings, which this set must leave alone.
    void Release() noexcept
    {
        released = true;
        try
        {
            statement->CloseCursor();
        }
        catch (...)
        {
            // Still unbind below; the next Execute closes the cursor again.
        }
        try
        {
            statement->BindColumns({});
        }
        catch (...)
        {
            // A driver that cannot unbind leaves nothing for this set to do.
        }
        OpenCursors::Remove(statement.get());
    }

    Row row;
    std::shared_ptr<Rdbms::IStatement> statement;
    bool end = false;
    bool empty = false;
    bool released = false;
};
} // namespace Quorvelant::Dao
