/*
 * Wraps a container as an IRowSet so that results held in memory are walked like query results.
 * The set owns the container it was given and keeps an iterator into it, which starts at the first
 * element. First does nothing, so a walk cannot restart; MoveNext and Current throw
 * std::runtime_error once the end is reached.
 */
#pragma once

#include "DaoLib/core/IRowSet.h"

#include <stdexcept>
#include <utility>

namespace Quorvelant::Dao
{
// The elements of its own copy of a container, in order.
template <typename Container, typename T>
class ContainerRowSet : public IRowSet<T>
{
public:
    // position is declared before container and so is initialized first. Taking begin() in the
    // initializer list would read a container not yet built, so it is taken in the body.
    explicit ContainerRowSet(Container containerIn) : container(std::move(containerIn))
    {
        position = container.begin();
    }

    // The position points into the member container.
    ContainerRowSet(const ContainerRowSet&) = delete;
    ContainerRowSet& operator=(const ContainerRowSet&) = delete;

    bool IsEnd() const override { return position == container.end(); }

    bool IsEmpty() const override { return container.empty(); }

    void First() override {}

    void MoveNext() override
    {
        if (IsEnd())
            throw std::runtime_error("Reached the end of data -- can't move next");
        ++position;
    }

    const T& Current() const override
    {
        if (IsEnd())
            throw std::runtime_error("At end of data");
        return *position;
    }

    T& Current() override
    {
        if (IsEnd())
            throw std::runtime_error("At end of data");
        return *position;
    }

private:
    typename Container::iterator position;
    Container container;
};
} // namespace Quorvelant::Dao
