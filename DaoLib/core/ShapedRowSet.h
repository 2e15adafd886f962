#pragma once

#include "DaoLib/core/IRowSet.h"
#include "DaoLib/core/OpenCursors.h"
#include "DaoLib/core/RowSet.h"
#include "DaoLib/core/TableStatements.h"
#include "rdbms/IStatement.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// The rows of a query whose Row takes its column names and widths from arguments (an object type, a
// column prefix): the Row is built in place with them and bound as it then stands. Otherwise as
// RdbmsRowSet: one live set per statement, the columns unbound when the set goes.
template <typename Row>
class ShapedRowSet : public IRowSet<Row>
{
public:
    template <typename... Shape>
    explicit ShapedRowSet(std::shared_ptr<Rdbms::IStatement> statementIn, Shape&&... shape)
        : row(std::forward<Shape>(shape)...), statement(std::move(statementIn))
    {
        if (!statement)
            throw std::runtime_error("Empty statement object used in iterator");
        OpenCursors::Add(statement.get());
        try
        {
            statement->BindColumns(row.GetColumnBindings());
        }
        catch (...)
        {
            Release();
            throw;
        }
    }

    ShapedRowSet(const ShapedRowSet&) = delete;
    ShapedRowSet& operator=(const ShapedRowSet&) = delete;

    ~ShapedRowSet() override { Release(); }

    bool IsEnd() const override { return end; }

    bool IsEmpty() const override { return empty; }

    void First() override
    {
        end = statement->Fetch() == Rdbms::StatementResult::NoData;
        empty = end;
    }

    void MoveNext() override
    {
        if (end)
            throw std::runtime_error("Reached the end of data -- can't move next");
        end = statement->Fetch() == Rdbms::StatementResult::NoData;
    }

    const Row& Current() const override { return row; }

    Row& Current() override { return row; }

private:
    void Release() noexcept
    {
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
};

// Runs a query and returns its rows, on the first one, bound to a Row built from shape.
template <typename Row, typename... Shape>
RowSet<Row> RunShapedQuery(const std::shared_ptr<Rdbms::IStatement>& statement, const std::wstring& text,
                           Shape&&... shape)
{
    RunStatement(*statement, text);
    auto rows = std::make_shared<ShapedRowSet<Row>>(statement, std::forward<Shape>(shape)...);
    rows->First();
    return RowSet<Row>(std::move(rows));
}
} // namespace Quorvelant::Dao
