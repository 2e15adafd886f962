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
// The rows of a query over a table of some object kind, whose column names start with that kind's column
// prefix: the Row binds its columns with GetColumnBindings(prefix), and the select list is built the same way,
// so that the text and the binding always agree.
template <typename Row>
class PrefixedRdbmsRowSet : public IRowSet<Row>
{
public:
    PrefixedRdbmsRowSet(std::shared_ptr<Rdbms::IStatement> statementIn, const std::wstring& prefix)
        : statement(std::move(statementIn))
    {
        if (!statement)
            throw std::runtime_error("Empty statement object used in iterator");
        OpenCursors::Add(statement.get());
        try
        {
            statement->BindColumns(row.GetColumnBindings(prefix));
        }
        catch (...)
        {
            Release();
            throw;
        }
    }

    PrefixedRdbmsRowSet(const PrefixedRdbmsRowSet&) = delete;
    PrefixedRdbmsRowSet& operator=(const PrefixedRdbmsRowSet&) = delete;

    ~PrefixedRdbmsRowSet() override { Release(); }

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

// The select list of a prefixed Row.
template <typename Row>
std::wstring GetPrefixedSelectColumnList(const std::wstring& prefix)
{
    Row row;
    return Rdbms::JoinColumnNames(row.GetColumnBindings(prefix));
}

// Runs a query over a prefixed Row and returns its rows, on the first one.
template <typename Row>
RowSet<Row> RunPrefixedQuery(const std::shared_ptr<Rdbms::IStatement>& statement, const std::wstring& text,
                             const std::wstring& prefix)
{
    RunStatement(*statement, text);
    auto rows = std::make_shared<PrefixedRdbmsRowSet<Row>>(statement, prefix);
    rows->First();
    return RowSet<Row>(rows);
}
} // namespace Quorvelant::Dao
