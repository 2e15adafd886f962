#pragma once

#include "DaoLib/core/ContainerRowSet.h"
#include "DaoLib/core/EmptyRowSet.h"
#include "DaoLib/core/IRowSet.h"
#include "DaoLib/core/RdbmsRowSet.h"
#include "rdbms/IStatement.h"
#include "rdbms/SqlText.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvelant::Dao
{
// What every query returns: a row set to iterate, already standing on its first row, or to reduce to one
// row with GetSingleRow.
template <typename T>
class RowSet
{
public:
    class iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        iterator(RowSet* set, bool isEnd) : set(set), isEnd(isEnd) {}

        T& operator*() const
        {
            if (isEnd)
                throw std::runtime_error("Dereferencing an end of data iterator");
            return set->rows->Current();
        }

        T* operator->() const { return &**this; }

        iterator& operator++()
        {
            set->rows->MoveNext();
            return *this;
        }

        // An end sentinel equals a walking iterator whose set has reached its end.
        friend bool operator==(const iterator& left, const iterator& right)
        {
            if (left.isEnd && right.isEnd)
                return true;
            if (left.isEnd)
                return right.set->IsEnd();
            if (right.isEnd)
                return left.set->IsEnd();
            return false;
        }

    private:
        RowSet* set;
        bool isEnd;
    };

    explicit RowSet(std::shared_ptr<IRowSet<T>> rows) : rows(std::move(rows)) {}

    // Iteration starts where the set stands.
    iterator begin() { return iterator(this, false); }

    iterator end() { return iterator(this, true); }

    bool IsEmpty() const { return rows->IsEmpty(); }

    bool IsEnd() const { return rows->IsEnd(); }

    // The one row of a lookup by a unique key or name: empty when there is none, an error when there are two.
    std::optional<T> GetSingleRow()
    {
        if (rows->IsEmpty())
            return std::nullopt;
        T& current = rows->Current();
        rows->MoveNext();
        if (!rows->IsEnd())
            throw std::runtime_error("The metadata contains more rows than we expected to find. Try validating the "
                                     "metadata.\n(RowSet had more than one row)");
        // A fetch that found nothing left the buffers as the first row filled them.
        std::optional<T> single(std::move(current));
        // Let go of the set now: the moved buffers must not stay bound to the statement.
        rows = std::make_shared<EmptyRowSet<T>>();
        return single;
    }

private:
    std::shared_ptr<IRowSet<T>> rows;
};

// A row set over the statement's result, with the Row bound and nothing fetched.
template <typename Row>
std::shared_ptr<IRowSet<Row>> MakeRowSet(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    if (!statement)
        throw std::runtime_error("Empty statement object used in iterator");
    return std::make_shared<RdbmsRowSet<Row>>(statement);
}

// MakeRowSet on its first row: the form every query hands back.
template <typename Row>
std::shared_ptr<IRowSet<Row>> OpenRowSet(const std::shared_ptr<Rdbms::IStatement>& statement)
{
    std::shared_ptr<IRowSet<Row>> rows = MakeRowSet<Row>(statement);
    rows->First();
    return rows;
}

template <typename Row>
std::shared_ptr<IRowSet<Row>> OpenEmptyRowSet()
{
    auto rows = std::make_shared<EmptyRowSet<Row>>();
    rows->First();
    return rows;
}

template <typename Container>
std::shared_ptr<IRowSet<typename Container::value_type>> OpenContainerRowSet(Container container)
{
    auto rows = std::make_shared<ContainerRowSet<Container, typename Container::value_type>>(std::move(container));
    rows->First();
    return rows;
}

// The Row's columns as the select list of its queries.
template <typename Row>
std::wstring GetSelectColumnList()
{
    Row row;
    return Rdbms::JoinColumnNames(row.GetColumnBindings());
}
} // namespace Quorvelant::Dao
